#pragma once

#include "PlanilhaTelaTeste.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// What a recording printer held when the printout let it go.
struct ImpressaoGravada {
    QList<QStringList> paginas; // the lines of each page
    bool terminado = false;
    bool cancelado = false;
};

// A recording printer that leaves its record behind: the screen owns and drops its printer.
class ImpressoraCopiada : public ImpressoraGravadora {
public:
    ImpressoraCopiada(QList<ImpressaoGravada>& destino, bool falha)
        : m_destino(destino)
    {
        if (falha)
            falhaNoProximoTexto();
    }
    ~ImpressoraCopiada() override
    {
        ImpressaoGravada g;
        for (int p = 1; p <= paginas().size(); ++p)
            g.paginas << linhas(p);
        g.terminado = terminado();
        g.cancelado = cancelado();
        m_destino << g;
    }

private:
    QList<ImpressaoGravada>& m_destino;
};

// The economic screen driven up to a save, a delete or a printout, with a view of everything
// the database and the ini file hold.
class GravacaoTelaTeste : public PlanilhaTelaTeste {
protected:
    // A value typed into a cell through the editor (an empty text empties the cell).
    void escreve(int linha, int coluna, const QString& texto)
    {
        if (editorAberto())
            tecla(Qt::Key_Escape);
        vaiPara(linha, coluna);
        grade()->setFocus();
        if (texto.isEmpty()) {
            tecla(Qt::Key_Space);
            tecla(Qt::Key_Backspace);
        } else {
            digita(texto);
        }
        tecla(Qt::Key_Return);
    }
    void clicaBotao(const char* nome) { QTest::mouseClick(botao(nome), Qt::LeftButton); }

    // Inclusion of company 1, 05/2007, domestic, "Regular", every equipment type: columns
    // 1 "A320  PAX", 2 "B737  Carga", 3 "B737  PAX", 4 "Total".
    void inclusaoTodos()
    {
        abre();
        cabecalhoNovo();
        escolheEquipamento(0);
    }
    // The stored domestic entry 03/2007 "Regular" of company 1 (header 1), every type.
    void abreLancamento()
    {
        abre();
        busca(1, 32007);
        escolhe("LstServico", 1);
        escolheEquipamento(0);
    }

    // Every row of the entry tables and the names of the tables, as text.
    QStringList estadoBanco()
    {
        auto banco = amb.conexao();
        QStringList estado;
        const auto le = [&](const char* sql) {
            SQLite::Statement s(*banco, sql);
            while (s.executeStep()) {
                QStringList linha;
                for (int i = 0; i < s.getColumnCount(); ++i)
                    linha << QString::fromStdString(s.getColumn(i).getString());
                estado << linha.join(u'|');
            }
        };
        le("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        le("SELECT * FROM dadoEconomico_Cabecalho ORDER BY codDadosEconomico");
        le("SELECT * FROM dadoEconomicoDetalhe ORDER BY codDadoEconomicoFK, codIcal, tipo");
        if (banco->tableExists("dadoEconomico_Versao"))
            le("SELECT * FROM dadoEconomico_Versao ORDER BY codDadosEconomico");
        return estado;
    }
    QByteArray conteudoIni() const
    {
        QFile f(amb.arquivoIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int conta(const QString& sql, const QVariantList& parametros = {}) { return amb.escalar(sql, parametros).toInt(); }
    // A stored value of a detail row.
    QVariant valor(int cabecalho, int codIcal, const QString& tipo, const QString& coluna)
    {
        return amb.escalar(QStringLiteral("SELECT %1 FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = ? "
                                          "AND codIcal = ? AND tipo = ?")
                               .arg(coluna),
            { cabecalho, codIcal, tipo });
    }
    // The company's validated flag after a run that passed.
    void validaEmpresa(int codEmpresa) { ValidacaoEmpresa::registra(codEmpresa, QStringLiteral("03/2007"), true); }
    bool validada(int codEmpresa) const
    {
        const auto s = ValidacaoEmpresa::situacao(codEmpresa);
        return s && s->validado;
    }
    // The printouts from now on are kept in impressoes; with falha their first text fails.
    void gravaImpressoes(bool falha = false)
    {
        Impressora::defineEscolha([this, falha](QWidget*) -> std::unique_ptr<Impressora> {
            return std::make_unique<ImpressoraCopiada>(impressoes, falha);
        });
    }
    QList<ImpressaoGravada> impressoes;

    // The screen's starting state, after a save or a delete.
    void esperaInicio()
    {
        EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
        EXPECT_FALSE(lista("LstEmpresa")->temSelecao());
        EXPECT_TRUE(grade()->isHidden());
        EXPECT_FALSE(botao("BtSalvar")->isEnabled());
        EXPECT_FALSE(botao("BtExcluir")->isEnabled());
        EXPECT_FALSE(botao("BtMaximizar")->isHidden());
        EXPECT_FALSE(botao("BtMaximizar")->isEnabled());
    }
};
