/*
 * A list widget of equipment types with check boxes. Each item carries its code, type and ICAO
 * under user roles, and PapelMarcado keeps the check state last seen. The itemChanged handler
 * emits ItemCheck only when the check state differs from that value, so other changes to an item
 * do not count. m_interno is set around each change made by code, so that the handler ignores
 * them.
 */
#include "economic/ListaEquipamentos.h"

#include "economic/EquipamentosForaOperacao.h"

namespace {
constexpr int PapelCodigo = Qt::UserRole;
constexpr int PapelTipo = Qt::UserRole + 1;
constexpr int PapelIcao = Qt::UserRole + 2;
// The check state last seen, so that only a change of it counts as a tick.
constexpr int PapelMarcado = Qt::UserRole + 3;
} // namespace

ListaEquipamentos::ListaEquipamentos(QWidget* pai)
    : QListWidget(pai)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A user tick on an unticked item gives marcado true against a stored false: the state is
    // saved and ItemCheck is emitted with the item's row; the setData call fires itemChanged
    // again, and m_interno makes that call return.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const bool marcado = item->checkState() == Qt::Checked;
        if (m_interno || item->data(PapelMarcado).toBool() == marcado)
            return;
        m_interno = true;
        item->setData(PapelMarcado, marcado);
        m_interno = false;
        Q_EMIT ItemCheck(row(item));
    });
}

void ListaEquipamentos::Clear()
{
    m_interno = true;
    clear();
    m_interno = false;
}

void ListaEquipamentos::AddItem(const EquipamentoEmpresa& equipamento)
{
    m_interno = true;
    auto* item = new QListWidgetItem(EquipamentosForaOperacao::Nome(equipamento));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(PapelCodigo, equipamento.codigo);
    item->setData(PapelTipo, equipamento.tipo);
    item->setData(PapelIcao, equipamento.icao);
    item->setData(PapelMarcado, false);
    addItem(item);
    m_interno = false;
}

QString ListaEquipamentos::List(int indice) const
{
    const auto* i = item(indice);
    return i ? i->text() : QString();
}

EquipamentoEmpresa ListaEquipamentos::equipamento(int indice) const
{
    const auto* i = item(indice);
    if (!i)
        return {};
    // An index out of range gives a default EquipamentoEmpresa; otherwise the pair is rebuilt from
    // the roles in the order code, ICAO, type.
    return { i->data(PapelCodigo).toInt(), i->data(PapelIcao).toString(), i->data(PapelTipo).toString() };
}

bool ListaEquipamentos::Checked(int indice) const
{
    const auto* i = item(indice);
    return i && i->checkState() == Qt::Checked;
}

void ListaEquipamentos::setChecked(int indice, bool marcado)
{
    auto* i = item(indice);
    if (!i)
        return;
    m_interno = true;
    i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    // PapelMarcado follows the state set here, so the user's next click is compared with it.
    i->setData(PapelMarcado, marcado);
    m_interno = false;
}
