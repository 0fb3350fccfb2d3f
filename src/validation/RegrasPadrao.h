#pragma once

#include "validation/RegistroRegras.h"

// The rules of the program's validation run: every rule family registers its rules here.
RegistroRegras RegrasPadrao();
