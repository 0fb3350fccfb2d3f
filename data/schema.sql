-- The database file the program comes with: the core tables, the indexes the program looks
-- rows up by, and the two networks. The company equipment types and the statistical detail's
-- type (with the index on that detail, which needs the type) are added by the start-up
-- upgrade, the version tables by the first statement that needs them.

CREATE TABLE Empresa (
    codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    nomeEmpresa TEXT,
    nomeSimplificado TEXT,
    sigla TEXT,
    nacionalidade TEXT,
    tipo TEXT
);

CREATE TABLE Rede (
    codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Descricao TEXT
);

CREATE TABLE Area (
    codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Descricao TEXT
);

CREATE TABLE Linha (
    codlinha INTEGER PRIMARY KEY AUTOINCREMENT,
    Descricao TEXT
);

CREATE TABLE Servico (
    codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    servico TEXT
);

CREATE TABLE Equipamento (
    codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    fabricante TEXT,
    modelo TEXT,
    icao TEXT
);

CREATE TABLE empresaEquipamento (
    codigoEmpresa INTEGER,
    codigoIcal INTEGER
);

CREATE TABLE dadoEconomico_Cabecalho (
    codDadosEconomico INTEGER PRIMARY KEY AUTOINCREMENT,
    codEmpresa INTEGER,
    mesAnoReferencia TEXT,
    codRede INTEGER,
    codArea INTEGER,
    codLinha INTEGER,
    codServico INTEGER
);

CREATE TABLE dadoEconomicoDetalhe (
    codDadoEconomicoFK INTEGER,
    codIcal INTEGER,
    tipo TEXT,
    passagem REAL,
    excessoBagagem REAL,
    carga REAL,
    malaPostal REAL,
    fretamentoPax REAL,
    fretamentoCarga REAL,
    redePostalNoturna REAL,
    suplementacaoTarifaria REAL,
    outrasReceitaVoo REAL,
    totalReceita REAL,
    tripulanteTecnico REAL,
    comissarioBordo REAL,
    combustivel REAL,
    deprecEquipsVoo REAL,
    manutencaoRevisao REAL,
    seguroAeronave REAL,
    arrendamentoAeronave REAL,
    tarifaAeronautica REAL,
    tarifaAuxNavegacao REAL,
    subTotalCustoDireito REAL,
    organizacaoTerrestre REAL,
    servicoBordo REAL,
    outroCustoIndireto REAL,
    subTotalCustoIndireito REAL,
    organizacaoTrafegoPax REAL,
    organizacaoTrafegoCarga REAL,
    administracaoGeral REAL,
    outraDespesa REAL,
    subTotalDespesaOperacional REAL,
    totalCusto REAL,
    resultadoVoo REAL,
    resultado REAL NOT NULL DEFAULT 0
);

CREATE TABLE dadoEstatisticoCabecalho (
    codDadoEstatistico INTEGER PRIMARY KEY AUTOINCREMENT,
    codEmpresa INTEGER,
    mesAnoReferencia TEXT,
    codRede INTEGER,
    codArea INTEGER,
    codLinha INTEGER,
    codServico INTEGER
);

CREATE TABLE dadosEstatisticoDetalhe (
    codDadoEstatistico INTEGER,
    codIcal INTEGER,
    horasVoada REAL,
    quilometrosVoado REAL,
    vooPrevisto REAL,
    vooRealizado REAL,
    vooExtra REAL,
    nPousos REAL,
    consumoCombustivel REAL,
    assKmOferecido REAL,
    paxKmTransportadosTotal REAL,
    paxKmTransportadosPagos REAL,
    nPaxEmbTotal REAL,
    nPaxEmbPagos REAL,
    tonKmOferecida REAL,
    tonKmUtilizadaTotal REAL,
    tonKmUtilizadaPaga REAL,
    tonKmCargaTotal REAL,
    tonKmCorreio REAL,
    tonKmBagagemTotal REAL,
    tonKmExcessBagagem REAL
);

CREATE TABLE outraOperacional (
    codOutraOperacional INTEGER PRIMARY KEY AUTOINCREMENT,
    codEmpresa INTEGER,
    mesanoReferencia TEXT,
    receita REAL,
    despesa REAL,
    totalOutraOperacional REAL
);

CREATE INDEX dadoEconomico_CabecalhoChave
    ON dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico);
CREATE INDEX dadoEstatisticoCabecalhoChave
    ON dadoEstatisticoCabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico);
CREATE INDEX dadoEconomicoDetalheChave ON dadoEconomicoDetalhe (codDadoEconomicoFK, codIcal, tipo);

INSERT INTO Rede (codigo, Descricao) VALUES (1, 'DOMÉSTICA');
INSERT INTO Rede (codigo, Descricao) VALUES (2, 'INTERNACIONAL');
