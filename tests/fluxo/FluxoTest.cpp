/*
 * Runs the user's whole path through the real screens: registries, economic, other operating and
 * statistical entries, the "Verificar Pendências" validation and the "Gerar Arquivo Texto"
 * generation. FluxoTest holds the two closing steps, validaMes then geraArquivos, and first
 * applies them to the worked example stored directly by ExemploGeracao::monta. FluxoTelasTest
 * starts from the shipped database after InicializaSistema and builds the same example by typing
 * into each screen. It checks messages after every save and stored rows after each stage, then
 * ends with the same validation and files. The order matters: types need the company and
 * equipment, entries need the types, and validation and generation need the entries.
 */
#include "UsuarioTelas.h"

#include "economic/EntradaDados.h"
#include "economic/OutrasOper.h"
#include "economic/PlanilhaEconomica.h"
#include "registries/Area.h"
#include "registries/Empresa.h"
#include "registries/EmpresaEquipamentoDados.h"
#include "registries/Empresa_Equipamento.h"
#include "registries/Equipamento.h"
#include "registries/Linha.h"
#include "registries/Servico.h"
#include "shell/HabilitaMenus.h"
#include "shell/InicializaSistema.h"
#include "shell/Numeros.h"
#include "statistical/Estatisticos.h"

#include <functional>

namespace {

using namespace UsuarioTelas;
using Mensagem::Icone;

const QString Nome = QStringLiteral("Aero Teste Transportes Aéreos");
// This is the single message expected once every validation rule passes for the month.
const QString Passou
    = QStringLiteral("A empresa passou com sucesso em todas as Regras de Validação para o Mês/Ano selecionado.");
// Economic rows 8 rules each, statistical rows 43, one of each kind on each network.
constexpr int LinhasValidacao = 2 * 8 + 2 * 43;

class FluxoTest : public PastaEnvioTeste {
protected:
    void esperaUltima(const QString& texto, Icone icone)
    {
        // Asserting first means the last message is never read from an empty list.
        ASSERT_FALSE(amb.mensagens.mostradas().isEmpty());
        EXPECT_EQ(amb.mensagens.ultimoTexto(), texto);
        EXPECT_EQ(amb.mensagens.mostradas().last().icone, icone);
    }
    void semMensagens(const char* onde)
    {
        // The shown texts go into the failure output, and clearing afterwards lets each step start
        // with no messages.
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty())
            << onde << ": " << amb.mensagens.textos().join(u'|').toStdString();
        amb.mensagens.limpa();
    }

    // The month of the company through "Verificar Pendências": every result "OK", and the pass.
    void validaMes(int codEmpresa)
    {
        // 2 × 8 + 2 × 43 = 102 result lines, each exactly 77 characters long and ending in ".OK".
        const QStringList linhasValidacao = verificaPendencias(Nome);
        ASSERT_EQ(linhasValidacao.size(), LinhasValidacao);
        for (const QString& l : linhasValidacao) {
            EXPECT_EQ(l.size(), 77) << l.toStdString();
            EXPECT_TRUE(l.endsWith(QStringLiteral(".OK"))) << l.toStdString();
        }
        // Exactly one message, the pass, must appear. After it, the company's validation state
        // must record this month as validated.
        ASSERT_EQ(amb.mensagens.mostradas().size(), 1) << amb.mensagens.textos().join(u'|').toStdString();
        esperaUltima(Passou, Icone::Informacao);
        ASSERT_TRUE(ValidacaoEmpresa::situacao(codEmpresa));
        EXPECT_TRUE(ValidacaoEmpresa::situacao(codEmpresa)->validado);
        EXPECT_EQ(ValidacaoEmpresa::situacao(codEmpresa)->mesAnoReferencia, Mes);
        amb.mensagens.limpa();
    }

    // "Gerar Arquivo Texto" on the month into "Envio": the worked example's two files, a version
    // row in each table; OK once more finds the month not ready.
    void geraArquivos(int codEmpresa)
    {
        Gerar tela;
        mostra(tela);
        escolhe(tela, "LstEmpresa", Nome);
        escolhe(tela, "LstMesAno", Mes);
        // Chooses the "Envio" folder inside the test's folder through the directory tree, as a
        // user would.
        EscolheNaArvore(
            controle<SeletorPasta>(tela, QStringLiteral("TxDiretorio")), amb.pasta(), QStringLiteral("Envio"));
        clica(tela, QStringLiteral("BtOK"));
        ASSERT_EQ(amb.mensagens.mostradas().size(), 1) << amb.mensagens.textos().join(u'|').toStdString();
        // There must be only the success message, and the written files must then match the worked
        // example.
        esperaUltima(TextosGerar::Sucesso, Icone::Informacao);

        esperaArquivosDoExemplo();
        // The expected version row joins its fields with '|': the company code, the 032007 month
        // and a fixed time stamp.
        const QString versao = QStringLiteral("NULL|1.0.8|NULL|%1|032007|2007-03-14 10:05:09").arg(codEmpresa);
        for (const QString& tabela :
            { QStringLiteral("dadoEconomico_Versao"), QStringLiteral("dadoEstatistico_Versao") }) {
            const QStringList linhasVersao = versoes(tabela);
            ASSERT_FALSE(linhasVersao.isEmpty()) << tabela.toStdString();
            EXPECT_EQ(linhasVersao.last(), versao) << tabela.toStdString();
            // Each table has only one version row for the month.
            EXPECT_EQ(linhasVersao.filter(QStringLiteral("|032007|")).size(), 1) << tabela.toStdString();
        }

        amb.mensagens.limpa();
        // A second OK on the same month finds it not ready. The count over all version rows stays
        // at two, one per table, so nothing more is written.
        clica(tela, QStringLiteral("BtOK"));
        ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
        esperaUltima(TextosGerar::NaoPronta, Icone::Informacao);
        EXPECT_EQ(todasVersoes().filter(QStringLiteral("|032007|")).size(), 2);
    }
};

// The worked example stored as the entry screens store it, then the real validation run and
// the real generation screen.
TEST_F(FluxoTest, WorkedExampleThroughPendenciasAndGerar)
{
    ExemploGeracao::monta(amb);
    // The stored example uses company code 5.
    validaMes(5);
    geraArquivos(5);
}

// ---- The whole chain on the shipped database, through the screens' controls

class FluxoTelasTest : public FluxoTest {
protected:
    void SetUp() override
    {
        FluxoTest::SetUp();
        // What the start-up does before any menu: the upgrade (done by the base) and the
        // network codes read from the database.
        Sistema::CodRedeDomestica() = Sistema::CodRedeInternacional() = 0;
        // The codes are zeroed first so that the asserts show InicializaSistema set 1 and 2 rather
        // than inherited them.
        InicializaSistema();
        ASSERT_EQ(Sistema::CodRedeDomestica(), 1);
        ASSERT_EQ(Sistema::CodRedeInternacional(), 2);
    }

    void cadastraEmpresa()
    {
        Empresa tela;
        mostra(tela);
        digita(tela, "TxNome", Nome);
        digita(tela, "TxSigla", QStringLiteral("abc"));
        digita(tela, "TxNomeSimplificado", QStringLiteral("AEROTESTE"));
        escolhe(tela, "TxNacionalidade", QStringLiteral("Nacional"));
        escolhe(tela, "TxTipo", QStringLiteral("Regular"));
        clica(tela, "BtSalvar");
        semMensagens("Empresa");
    }
    void cadastraEquipamentos()
    {
        Equipamento tela;
        mostra(tela);
        // Each equipment is typed and saved in turn on the same screen, and messages are checked
        // once after both.
        for (const auto& [fabricante, modelo, icao] :
            { std::tuple("Boeing", "737-800", "B738"), std::tuple("Douglas", "DC-3", "DC3") }) {
            digita(tela, "TxFabricante", QString::fromLatin1(fabricante));
            digita(tela, "TxModelo", QString::fromLatin1(modelo));
            digita(tela, "TxICAO", QString::fromLatin1(icao));
            clica(tela, "BtSalvar");
        }
        semMensagens("Equipamento");
    }
    template <class T> void cadastraNome(const char* campo, const QString& nome)
    {
        T tela;
        mostra(tela);
        digita(tela, campo, nome);
        clica(tela, "BtSalvar");
        semMensagens(campo);
    }
    // B738 "PAX" and DC3 "Carga".
    void cadastraTipos()
    {
        Empresa_Equipamento tela;
        mostra(tela);
        escolhe(tela, "LstEmpresa", Nome);
        auto* lista = controle<QListWidget>(tela, "LstEquipamento");
        // B738 and DC3 are ticked by the ICAO code taken from each list item's text.
        for (const QString icao : { "B738", "DC3" })
            for (int i = 0; i < lista->count(); ++i)
                if (EmpresaEquipamentoDados::icaoDaLinha(lista->item(i)->text()) == icao)
                    clicaMarca(lista, lista->item(i));
        clica(tela, "cmdRelacionar");
        auto* grade = controle<GradeFlex>(tela, "GridDados");
        for (int l = 1; l < grade->Rows(); ++l) {
            // Columns 1 "Carga" and 2 "PAX".
            const int coluna = grade->TextMatrix(l, 0) == QStringLiteral("B738") ? 2 : 1;
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->retanguloCelula(l, coluna).center());
        }
        clica(tela, "BtSalvar");
        semMensagens("Empresa x Equipamento");
    }

    // An entry screen's new entry of 03/2007 on the network: the B738 "PAX" column typed from the
    // row given down (the DC3 "Carga" column stays empty), the sheet looked at, then saved.
    template <class Tela>
    void lanca(bool internacional, int primeiraLinha, const QStringList& textos,
        const std::function<void(const GradeFlex&, int)>& confere = {})
    {
        Tela tela;
        mostra(tela);
        cabecalhoLancamento(tela, Nome, internacional);
        auto* grade = controle<GradeFlex>(tela, "GridDados");
        // The column is found by its heading. The DC3 column must follow it, with its name padded
        // to five characters before " Carga".
        const int coluna = colunaDaPlanilha(*grade, QStringLiteral("B738  PAX"));
        ASSERT_GT(coluna, 0);
        ASSERT_EQ(grade->TextMatrix(0, coluna + 1), QStringLiteral("DC3   Carga"));
        // textos fills the column row by row from primeiraLinha, and an empty text stands for a
        // row left empty.
        digitaColuna(*grade, primeiraLinha, coluna, textos);
        if (confere)
            confere(*grade, coluna);
        clica(tela, "BtSalvar");
        semMensagens(tela.windowTitle().toUtf8().constData());
    }

    // Domestic, then international with twice the figures.
    void lancaEconomicos()
    {
        const auto valores = ExemploGeracao::Economicos();
        // The example's values are keyed by each row's stored column name.
        const auto valor = [&](int linha) {
            return valores.value(QString::fromLatin1(PlanilhaEconomica::linha(linha).coluna)).toDouble();
        };
        for (const int vezes : { 1, 2 }) {
            QStringList textos;
            // Only input rows with a nonzero example value are typed. Every other row gets an
            // empty text, so the list stays aligned with the sheet's rows.
            for (int l = 3; l < PlanilhaEconomica::Linhas; ++l)
                textos << (PlanilhaEconomica::linhaEntrada(l) && valor(l) != 0 ? numeroDigitado(valor(l) * vezes)
                                                                               : QString());
            // The sheet's own sums are the example's.
            lanca<EntradaDados>(vezes == 2, 3, textos, [&](const GradeFlex& grade, int coluna) {
                for (int l = 3; l < PlanilhaEconomica::Linhas; ++l)
                    if (PlanilhaEconomica::linhaCalculada(l)) {
                        // The sheet's own subtotals and result must equal the example's values
                        // times the factor, so they are doubled on the international entry.
                        EXPECT_EQ(grade.TextMatrix(l, coluna), FormataDecimal(valor(l) * vezes)) << l;
                    }
            });
        }
    }
    void lancaOutrasOperacionais()
    {
        OutrasOper tela;
        mostra(tela);
        escolhe(tela, "LstEmpresa", Nome);
        escolhe(tela, "LstMesAno", Mes);
        for (const auto& [caixa, valor] :
            { std::pair(QStringLiteral("TxReceita"), "300"), std::pair(QStringLiteral("TxDespesa"), "0") }) {
            auto* c = controle<QLineEdit>(tela, caixa);
            QTest::mouseClick(c, Qt::LeftButton);
            QTest::keyClicks(c, QString::fromLatin1(valor));
        }
        clica(tela, "BtSalvar");
        semMensagens("Outras Operacionais");
    }
    void lancaEstatisticos()
    {
        for (const int vezes : { 1, 2 }) {
            QStringList textos;
            for (const double item : ExemploGeracao::Itens())
                textos << numeroDigitado(item * vezes);
            // Statistical items start at row 1 and are doubled on the international entry too.
            lanca<Estatisticos>(vezes == 2, 1, textos);
        }
    }

    QStringList linhasDe(const QString& sql)
    {
        auto banco = amb.conexao();
        Recordset r;
        r.abre(*banco, sql);
        QStringList linhas;
        // Each record becomes its fields' text joined by '|' in the query's column order, so an
        // empty value gives an empty field, as in "03/2007|1|||1".
        for (; !r.eof(); r.moveNext()) {
            QStringList campos;
            for (int i = 0; i < r.colunas(); ++i)
                campos << r.valor(i).toString();
            linhas << campos.join(u'|');
        }
        return linhas;
    }
};

TEST_F(FluxoTelasTest, FreshDatabaseToBothReportFiles)
{
    // The "Empresa x Equipamento" menu stays off until a company exists, and the entry menu stays
    // off until types are related.
    EXPECT_FALSE(ConsultaMenus().empresaEquipamento);
    cadastraEmpresa();
    EXPECT_TRUE(ConsultaMenus().empresaEquipamento);
    cadastraEquipamentos();
    cadastraNome<Servico>("TxServico", QStringLiteral("Regular"));
    cadastraNome<Area>("TxArea", QStringLiteral("América do Sul"));
    cadastraNome<Linha>("TxLinha", QStringLiteral("Rio-Buenos Aires"));
    EXPECT_FALSE(ConsultaMenus().lancamento);
    cadastraTipos();
    EXPECT_TRUE(ConsultaMenus().lancamento);
    EXPECT_EQ(linhasDe(QStringLiteral("SELECT codigo, nomeEmpresa, sigla, nomeSimplificado, nacionalidade, tipo "
                                      "FROM Empresa")),
        QStringList({ "1|" + Nome + "|abc|AEROTESTE|Nacional|Regular" }));
    EXPECT_EQ(linhasDe(QStringLiteral("SELECT E.icao, T.Tipo FROM EmpresaEquipamentoTipo T INNER JOIN Equipamento E "
                                      "ON E.codigo = T.CodEquipamento ORDER BY 1")),
        QStringList({ "B738|PAX", "DC3|Carga" }));
    // The test stops here if registration failed, since every entry depends on it.
    ASSERT_FALSE(HasFailure());

    lancaEconomicos();
    lancaOutrasOperacionais();
    lancaEstatisticos();
    EXPECT_EQ(linhasDe(QStringLiteral("SELECT mesAnoReferencia, codRede, codArea, codLinha, codServico "
                                      "FROM dadoEstatisticoCabecalho ORDER BY codRede")),
        QStringList({ "03/2007|1|||1", "03/2007|2|1|1|1" }));
    EXPECT_EQ(linhasDe(QStringLiteral("SELECT receita, despesa, totalOutraOperacional FROM outraOperacional")),
        QStringList({ "300|0|300" }));
    ASSERT_FALSE(HasFailure());

    // On the fresh database the registered company gets code 1.
    validaMes(1);
    geraArquivos(1);
}

} // namespace
