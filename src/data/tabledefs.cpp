#include "tabledefs.h"

using dbf::FieldDef;
using dbf::KeyPart;
using dbf::TagDef;

namespace tabledefs {

namespace {

using F = FieldDef;
using K = KeyPart;

// The match key parts shared by the match tables.
QList<KeyPart> matchKeyParts()
{
    return {K::num("competitie", 8), K::num("team1", 2), K::num("team2", 2)};
}

QList<KeyPart> operator+(QList<KeyPart> a, const KeyPart& b)
{
    a.append(b);
    return a;
}

TableDef make(const QString& file, const QString& openName, int slot, dbf::Schema fields,
              QList<TagDef> tags, const QString& order = {},
              std::function<bool(const dbf::Row&)> filter = {})
{
    TableDef t;
    t.file = file;
    t.openName = openName;
    t.slot = slot;
    t.fields = std::move(fields);
    t.tags = std::move(tags);
    t.order = order;
    t.filter = std::move(filter);
    return t;
}

TableDef leagueList(const QString& file)
{
    return make(file, file, kSlotLeagueList, {F::C("cNaam", 60), F::N("nId", 8)}, {});
}

}  // namespace

const TagDef* TableDef::tag(const QString& name) const
{
    for (const TagDef& t : tags)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const FieldDef* TableDef::field(const QString& name) const
{
    for (const FieldDef& f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const TableDef& competities()
{
    static const TableDef t = leagueList("competities");
    return t;
}

const TableDef& archief()
{
    static const TableDef t = leagueList("archief");
    return t;
}

const TableDef& dummy()
{
    static const TableDef t = make("dummy", kLeagueOpenName, kSlotLeague, {F::C("dum", 1)}, {});
    return t;
}

const TableDef& details()
{
    static const TableDef t = make(
        "details", "details", 3,
        {F::N("competitie", 8), F::N("team1", 2), F::N("team2", 2), F::D("datum"), F::M("tekst"),
         F::C("scheids", 30), F::N("periode", 1), F::N("speelronde", 2), F::N("minder1", 3),
         F::N("minder2", 3), F::C("bijzonder", 3), F::C("aanvang", 4), F::C("wnummer", 8),
         F::C("trainer1", 30), F::C("trainer2", 30), F::N("toeschouw", 6), F::N("weer", 1),
         // Three positions, so that -50 fits (older tables have two; the start-up widens them).
         F::N("temperatuu", 3), F::N("windkracht", 2), F::N("arbcijfer", 4, 1)},
        {{"detidx", matchKeyParts()}, {"detarb", {K::lower("scheids")}}},
        "detidx");
    return t;
}

const TableDef& arbiters()
{
    static const TableDef t = make(
        "arbiters", "arbiters", 4,
        {F::C("naam", 30), F::C("foto", 100), F::N("actief", 1)},
        {{"arbnr", {K::lower("naam")}}},
        "arbnr");
    return t;
}

const TableDef& dreg()
{
    static const TableDef t = make(
        "detailsreg", "dreg", 5,
        {F::N("competitie", 8), F::N("team1", 2), F::N("team2", 2), F::N("minuut", 3),
         F::C("soort", 20), F::C("speler", 30), F::N("thuisuit", 1), F::C("doelpunt", 9),
         F::N("minuutbles", 2)},
        {{"regidx", matchKeyParts()},
         {"detregidx", {K::num("minuut", 3), K::num("minuutbles", 2)}},
         {"dregspeidx", {K::lower("speler")}}},
        "regidx");
    return t;
}

const TableDef& initfile()
{
    static const TableDef t = make(
        "initfile", "initfile", 6,
        {F::N("puntwin", 1), F::N("kleuracht", 10), F::N("kleurkop", 10), F::N("kleursel", 10),
         F::N("puntgel", 1), F::N("puntver", 1), F::N("idnr", 8), F::M("stylesheet"),
         F::N("competitie", 8), F::N("uitslagen", 1), F::N("punten", 1), F::N("kampioen", 10),
         F::N("promotie", 10), F::N("nacomp", 10), F::N("degradatie", 10), F::N("mijnteam", 2),
         F::N("kolom", 3), F::N("soortcomp", 1), F::N("lettersize", 1), F::N("kleurperio", 10),
         F::N("inzet", 6, 2), F::N("schema", 1), F::C("fotopad", 100), F::N("textschema", 1),
         F::N("halfdubbel", 1), F::N("speeltijd", 3), F::M("htmltags"), F::N("ssextern", 1),
         F::C("bespad", 100), F::M("begintag"), F::M("eindtag"), F::C("ftpuser", 50),
         F::C("ftppass", 20), F::C("ftpserver", 50),
         // Five digits, so that every port fits (older tables have four; the start-up widens them).
         F::N("ftpport", 5),
         F::C("ftpdir", 100), F::C("ftpdir2", 100), F::D("lastupload"), F::N("schemanr", 2),
         F::C("extensie", 8), F::C("bonustekst", 40), F::N("buttontext", 1), F::C("mylogo", 100),
         F::C("mywebsite", 100), F::C("mybackgrn1", 100), F::C("mybackgrn2", 100),
         F::N("mylang", 1), F::N("inclextmat", 1), F::N("ftppassive", 1), F::D("lastupdchk"),
         F::C("versie", 8), F::N("graphback1", 10), F::N("graphback2", 10), F::N("datumvorm", 1),
         F::C("mybackgrn3", 100),
         // FTP only over TLS (1) or with TLS when the server offers it (0).
         F::N("ftptls", 1)},
        {{"initidx", {K::num("competitie", 8)}}},
        "initidx");
    return t;
}

const TableDef& spelers()
{
    static const TableDef t = make(
        "spelers", "spelers", 7,
        {F::C("club", 30), F::C("naam", 30), F::C("foto", 100), F::D("geboorte"), F::N("waarde", 8),
         F::C("positie", 20), F::C("land", 20), F::N("internat", 1), F::D("debuut"),
         F::N("actief", 1)},
        {{"spelnaam", {K::lower("naam")}},
         {"spelgeb", {K::date("geboorte"), K::lower("naam")}},
         {"spelidx", {K::lower("club"), K::lower("naam")}}});
    return t;
}

const TableDef& srtdet()
{
    static const TableDef t = make(
        "srtdet", "srtdet", 8,
        {F::C("srtoms", 20), F::C("srtpic", 100), F::C("srtnr", 1), F::C("srtomsmv", 21)},
        // The tag is named after the name field but keyed on the kind's letter.
        {{"srtoms", {K::asIs("srtnr")}}},
        "srtoms",
        [](const dbf::Row& r) { return !r.str("srtoms").trimmed().isEmpty(); });
    return t;
}

const TableDef& schema()
{
    static const TableDef t = make(
        "schema", "schema", 9,
        {F::N("nSchema", 2), F::N("nDag", 2), F::N("nThuis", 2), F::N("nUit", 2)},
        {{"schema1idx", {K::num("nSchema", 2), K::num("nDag", 2)}},
         {"schema2idx", {K::num("nSchema", 2), K::num("nThuis", 2), K::num("nUit", 2)}}});
    return t;
}

const TableDef& clubs()
{
    static const TableDef t = make(
        "clubs", "clubs", 10,
        {F::C("naam", 30), F::C("adres", 30), F::C("plaats", 30), F::C("land", 30),
         F::C("telefoon", 20), F::C("telefax", 20), F::C("email", 100), F::C("website", 100),
         F::C("stadion", 30), F::N("capaciteit", 6), F::D("opgericht"), F::N("leden", 6),
         F::C("kleuren", 20), F::C("bijnaam", 20), F::C("clublied", 30), F::C("voorzitter", 30),
         F::C("trainer", 30), F::N("kleur1", 10), F::N("kleur2", 10), F::N("kleur3", 10)},
        {{"clubnaam", {K::lower("naam")}}},
        "clubnaam");
    return t;
}

const TableDef& detailsspe()
{
    static const TableDef t = make(
        "detailsspe", "detailsspe", 11,
        {F::N("competitie", 8), F::N("team1", 2), F::N("team2", 2), F::N("thuisuit", 1),
         F::C("speler", 30), F::N("vanmin", 3), F::N("totmin", 3), F::N("strafmin", 3),
         F::N("cijfer", 4, 1)},
        {{"speidx", matchKeyParts()}, {"spe2idx", matchKeyParts() + K::asIs("speler")}},
        "speidx");
    return t;
}

const TableDef& media()
{
    static const TableDef t = make(
        "media", "media", 12,
        {F::N("competitie", 8), F::N("team1", 2), F::N("team2", 2), F::C("bestand", 100),
         F::C("omschrijv", 100), F::G("olebest")},
        {{"medidx", matchKeyParts()}, {"med2idx", matchKeyParts() + K::asIs("bestand")}},
        "medidx");
    return t;
}

const TableDef& handmatig()
{
    static const TableDef t = make(
        "handmatig", "handmatig", 13,
        {F::N("competitie", 8), F::C("team", 30), F::N("wedstrijd", 2), F::N("winst", 2),
         F::N("gelijk", 2), F::N("verlies", 2), F::N("punten", 3), F::N("voor", 4),
         F::N("tegen", 4)},
        {{"handidx", {K::num("competitie", 8)}}},
        "handidx");
    return t;
}

const TableDef& extra()
{
    static const TableDef t = make(
        "extra", "extra", 14,
        {F::N("competitie", 8), F::C("team1", 30), F::C("team2", 30), F::C("uitslag1", 3),
         F::C("uitslag2", 3), F::M("vrijveld"), F::D("datum"), F::C("soort", 20),
         F::N("teller", 2), F::C("rust1", 3), F::C("rust2", 3)},
        {{"extraidx", {K::num("competitie", 8), K::date("datum")}},
         {"extratel", {K::num("competitie", 8), K::num("teller", 2)}}},
        "extraidx");
    return t;
}

const TableDef& landen()
{
    static const TableDef t = make("landen", "landen", 15, {F::C("land", 20)},
                                   {{"landidx", {K::asIs("land")}}}, "landidx");
    return t;
}

const TableDef& posities()
{
    static const TableDef t = make("posities", "posities", 16, {F::C("positie", 20)},
                                   {{"posidx", {K::asIs("positie")}}}, "posidx");
    return t;
}

const TableDef& bijzonder()
{
    static const TableDef t = make("bijzonder", "bijzonder", 17,
                                   {F::C("heden", 3), F::C("omschrijv", 30)},
                                   {{"bijzidx", {K::asIs("heden")}}}, "bijzidx");
    return t;
}

const TableDef& talen()
{
    static const TableDef t = make("talen", "talen", 18, {F::C("engels", 100), F::C("mytaal", 100)},
                                   {{"taalidx", {K::asIs("engels")}}}, "taalidx");
    return t;
}

const TableDef& srtwedstr()
{
    static const TableDef t = make("srtwedstr", "srtwedstr", 19, {F::C("soortweds", 20)},
                                   {{"srtwedidx", {K::asIs("soortweds")}}}, "srtwedidx");
    return t;
}

const TableDef& aliassen()
{
    static const TableDef t = make(
        "aliassen", "aliassen", 20,
        {F::C("naam1", 30), F::C("naam2", 30), F::C("naam3", 30), F::C("naam4", 30), F::C("naam5", 30)},
        {{"aliasidx", {K::asIs("naam1")}}}, "aliasidx");
    return t;
}

const TableDef& schemas()
{
    static const TableDef t = make(
        "schemas", "schemas", 21,
        {F::N("nSchema", 8), F::C("schemanaam", 30), F::N("aantalteam", 2)},
        {{"schemasidx", {K::num("nSchema", 2)}}}, "schemasidx");
    return t;
}

const TableDef& trainers()
{
    static const TableDef t = make(
        "trainers", "trainers", 22,
        {F::C("naam", 30), F::C("club", 30), F::C("foto", 100), F::N("actief", 1)},
        {{"tranaam", {K::lower("naam")}}, {"traidx", {K::lower("club"), K::lower("naam")}}},
        "tranaam");
    return t;
}

const QList<const TableDef*>& all()
{
    static const QList<const TableDef*> list = {
        &competities(), &archief(), &dummy(), &details(), &arbiters(), &dreg(), &initfile(),
        &spelers(), &srtdet(), &schema(), &clubs(), &detailsspe(), &media(), &handmatig(),
        &extra(), &landen(), &posities(), &bijzonder(), &talen(), &srtwedstr(), &aliassen(),
        &schemas(), &trainers()};
    return list;
}

const TableDef* find(const QString& name)
{
    for (const TableDef* t : all())
        if (t->file.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    for (const TableDef* t : all())
        if (t->openName.compare(name, Qt::CaseInsensitive) == 0 && t != &dummy())
            return t;
    return nullptr;
}

// --- Team tables --------------------------------------------------------------------------

QString resultField(int k, bool halfTime)
{
    return QStringLiteral("T") + QString::number(k) + (halfTime ? QStringLiteral("R") : QString());
}

QPair<QString, QString> scoreFields(int opponent, bool secondPart, bool halfTime)
{
    const int home = 2 * opponent - 1 + (secondPart ? 50 : 0);
    return {resultField(home, halfTime), resultField(home + 1, halfTime)};
}

dbf::Schema teamResultFields(int k)
{
    dbf::Schema s;
    for (int base : {0, 50})
        for (int f : {2 * k - 1, 2 * k})
            for (bool ht : {false, true})
                s.append(F::C(resultField(base + f, ht), 3));
    return s;
}

dbf::Schema teamTableSchema(int n)
{
    dbf::Schema s{F::C("Team", 30), F::C("Sortteam", 3)};
    for (int k = 1; k <= 2 * n; ++k) {
        s.append(F::C(resultField(k), 3));
        s.append(F::C(resultField(k, true), 3));
    }
    s << F::C("logo", 100) << F::N("mindering", 3) << F::N("schemanr", 2) << F::N("myteam", 1)
      << F::C("aanvang", 4);
    for (int k = 51; k <= 50 + 2 * n; ++k) {
        s.append(F::C(resultField(k), 3));
        s.append(F::C(resultField(k, true), 3));
    }
    return s;
}

// --- Keys ----------------------------------------------------------------------------------

QString matchKey(int competitie, int team1, int team2)
{
    return dbf::numKey(competitie, 8) + dbf::numKey(team1, 2) + dbf::numKey(team2, 2);
}

QString initKey(int competitie) { return dbf::numKey(competitie, 8); }

// --- Seeds ---------------------------------------------------------------------------------

QList<Values> srtdetSeed()
{
    struct Kind { const char* letter; const char* one; const char* many; };
    static const Kind kinds[] = {
        {"A", "Goal", "Goals"},
        {"B", "Own goal", "Own goals"},
        {"C", "Yellow card", "Yellow cards"},
        {"E", "Red card", "Red cards"},
        {"F", "Penalty", "Penalties"},
        {"D", "Penalty missed", "Penalties missed"},
        {"G", "", ""},
        {"H", "", ""},
    };
    QList<Values> rows;
    for (const Kind& k : kinds)
        rows.append({{"srtoms", QString::fromLatin1(k.one)}, {"srtpic", QString()},
                     {"srtnr", QString::fromLatin1(k.letter)}, {"srtomsmv", QString::fromLatin1(k.many)}});
    return rows;
}

QList<Values> schemasSeed()
{
    QList<Values> rows;
    for (int s = 2; s <= 24; s += 2)
        rows.append({{"nSchema", s}, {"schemanaam", QStringLiteral("KNVB")}, {"aantalteam", s}});
    return rows;
}

Values programRowDefaults()
{
    return {
        {"puntwin", 3},
        {"kleuracht", kNewRowColours.kleuracht},
        {"kleurkop", kNewRowColours.kleurkop},
        {"kleursel", kNewRowColours.kleursel},
        {"puntgel", 1},
        {"puntver", 0},
        {"idnr", 0},
        {"competitie", 0},
        {"uitslagen", 1},
        {"punten", 1},
        {"kampioen", kNewRowColours.kampioen},
        {"promotie", kNewRowColours.promotie},
        {"nacomp", kNewRowColours.nacomp},
        {"degradatie", kNewRowColours.degradatie},
        {"mijnteam", 0},
        {"kolom", 28},
        {"soortcomp", 1},
        {"lettersize", 9},
        {"kleurperio", kNewRowColours.kleurperio},
        {"schema", 1},
        {"textschema", 2},
        {"halfdubbel", 2},
        {"speeltijd", 90},
        {"ssextern", 0},
        {"ftpport", 0},
        {"schemanr", 0},
        {"extensie", QStringLiteral("html")},
        {"bonustekst", QStringLiteral("*) Points penalty/Extra points")},
        {"buttontext", 0},
        {"mylang", 0},
        {"ftppassive", 1},
        {"graphback1", kDefaultGraphback1},
        {"graphback2", kDefaultGraphback2},
        {"datumvorm", 1},
    };
}

}  // namespace tabledefs
