#pragma once

#include "EstatisticosTeste.h"
#include "shell/ValidacaoEmpresa.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>

// The statistical screen driven up to a save, a delete or a printout, with a view of every
// table of the database.
class GravacaoEstatisticaTeste : public EstatisticosTeste {
protected:
    // A value typed into a cell through the editor and entered; an empty text empties the cell
    // (a blank opens the editor, then is erased). An edit left open is dropped first.
    void escreve(int linha, int coluna, const QString& texto)
    {
        if (editando())
            tecla(Qt::Key_Escape);
        vaiPara(linha, coluna);
        digita(texto.isEmpty() ? QStringLiteral(" ") : texto);
        if (texto.isEmpty())
            tecla(Qt::Key_Backspace);
        tecla(Qt::Key_Return);
    }
    void clicaBotao(const char* nome) { QTest::mouseClick(controle<QPushButton>(nome), Qt::LeftButton); }

    // Every row of every table, as text, table by table.
    QStringList estadoBanco()
    {
        auto banco = amb.conexao();
        QStringList tabelas;
        {
            SQLite::Statement s(*banco, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
            while (s.executeStep())
                tabelas << QString::fromStdString(s.getColumn(0).getString());
        }
        QStringList estado;
        for (const QString& t : tabelas) {
            SQLite::Statement s(*banco, QStringLiteral("SELECT * FROM \"%1\"").arg(t).toStdString());
            QStringList linhas;
            while (s.executeStep()) {
                QStringList linha;
                for (int i = 0; i < s.getColumnCount(); ++i)
                    linha << (s.getColumn(i).isNull() ? QStringLiteral("nulo")
                                                      : QString::fromStdString(s.getColumn(i).getString()));
                linhas << linha.join(u'|');
            }
            std::sort(linhas.begin(), linhas.end());
            estado << t << linhas;
        }
        return estado;
    }
    int conta(const QString& sql, const QVariantList& parametros = {}) { return amb.escalar(sql, parametros).toInt(); }
    // A stored item of a statistical detail row (invalid when the row is missing).
    QVariant valor(qint64 cabecalho, int codIcal, const QString& tipo, const QString& coluna)
    {
        return amb.escalar(QStringLiteral("SELECT %1 FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico = ? "
                                          "AND codIcal = ? AND Tipo = ?")
                               .arg(coluna),
            { cabecalho, codIcal, tipo });
    }
    // "codIcal tipo" of the header's detail rows.
    QStringList linhasDe(qint64 cabecalho)
    {
        auto banco = amb.conexao();
        SQLite::Statement s(*banco,
            "SELECT codIcal || ' ' || Tipo FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico = ? ORDER BY 1");
        s.bind(1, static_cast<int64_t>(cabecalho));
        QStringList linhas;
        while (s.executeStep())
            linhas << QString::fromStdString(s.getColumn(0).getString());
        return linhas;
    }

    // The company's validated flag after a run that passed.
    void validaEmpresa(int codEmpresa) { ValidacaoEmpresa::registra(codEmpresa, QStringLiteral("03/2007"), true); }
    bool validada(int codEmpresa) const
    {
        const auto s = ValidacaoEmpresa::situacao(codEmpresa);
        return s && s->validado;
    }

    // An economic entry of the key with one detail row per equipment type given; area and
    // line 0 store null.
    qint64 economico(int codEmpresa, const QString& mesAno, int codRede, int codServico, int codArea = 0,
        int codLinha = 0, const QList<std::pair<int, QString>>& tipos = { { 10, QStringLiteral("PAX") } })
    {
        const qint64 h
            = LancamentosTeste::cabecalhoEconomico(amb, codEmpresa, mesAno, codRede, codServico, codArea, codLinha);
        for (const auto& [codIcal, tipo] : tipos)
            LancamentosTeste::detalheEconomico(amb, h, codIcal, tipo);
        return h;
    }
    // Company 1's economic counterparts of the stored statistical entries of 03/2007.
    void economicosDeMarco()
    {
        economico(1, QStringLiteral("03/2007"), 1, 1);
        economico(1, QStringLiteral("03/2007"), 1, 2);
        economico(1, QStringLiteral("03/2007"), 2, 3, 1, 1);
    }

    // The stored entry of company 1, 03/2007 (domestic "Regular", header 1, unless other codes
    // are given), every type: columns 1 "A320  PAX", 2 "B737  Carga", 3 "B737  PAX", 4 "Total".
    void abreLancamento(int modo = 1, int servico = 1, int area = 0, int linha = 0)
    {
        abre();
        busca(modo, 32007);
        if (area)
            escolhe("LstArea", area);
        if (linha)
            escolhe("LstLinha", linha);
        escolhe("LstServico", servico);
        equipamento();
        ASSERT_FALSE(grade()->isHidden());
    }

    // What a save or a delete leaves: inclusion mode, nothing chosen, no sheet and no title,
    // nothing to save, delete or print.
    void esperaInicio()
    {
        const QString estado = QStringLiteral("%1 %2 %3 %4 %5%6%7 [%8]")
                                   .arg(tela->FL_INCLUSAO_FORM)
                                   .arg(tela->FL_OPCAO_BUSCA)
                                   .arg(lista("LstEmpresa")->ListIndex())
                                   .arg(grade()->isHidden())
                                   .arg(controle("BtSalvar")->isEnabled())
                                   .arg(controle("BtExcluir")->isEnabled())
                                   .arg(controle("cmdImprimir")->isEnabled())
                                   .arg(titulo());
        EXPECT_EQ(estado, QStringLiteral("1 0 -1 1 000 []"));
    }

    // A click on the button that writes nothing: the messages it shows, the last with its icon.
    void semEfeito(const char* botao, const QStringList& textos, Mensagem::Icone icone)
    {
        const auto antes = estadoBanco();
        amb.mensagens.limpa();
        clicaBotao(botao);
        EXPECT_EQ(amb.mensagens.textos(), textos);
        if (!amb.mensagens.mostradas().isEmpty())
            EXPECT_EQ(amb.mensagens.mostradas().last().icone, icone);
        EXPECT_EQ(estadoBanco(), antes);
    }
};
