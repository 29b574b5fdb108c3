/*
 * Builds the table definitions, the keys used to look rows up and the rows new tables start with.
 * Each definition is a function-local static made on first call through make(), so references and
 * the pointers in all() stay valid for the rest of the run; find() searches that list. The field
 * widths, the key parts of the tags and the key functions near the end depend on each other: a
 * width changed in one place has to change in the others, or seeks miss their rows. Team tables
 * have no fixed definition, because their fields depend on the number of teams.
 */
#include "tabledefs.h"

using namespace Qt::StringLiterals;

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
    // The widths 8, 2 and 2 must stay equal to those in matchKey(), which builds the text these
    // tags are searched with.
    return {K::num(u"competitie"_s, 8), K::num(u"team1"_s, 2), K::num(u"team2"_s, 2)};
}

// Takes the list by value and returns it with one part added, so a tag can extend the match key,
// as spe2idx does with the player.
QList<KeyPart> operator+(QList<KeyPart> a, const KeyPart& b)
{
    a.append(b);
    return a;
}

// Tables that leave out the last two arguments, such as spelers and schema, have no order set even
// though they have tags; code that seeks in them must choose a tag first.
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

// The file name doubles as the open name here, so archief() carries "archief"; the name under
// which the shown list is open is kLeagueListOpenName. Both definitions name slot 1, so they
// cannot be open there together.
TableDef leagueList(const QString& file)
{
    return make(file, file, kSlotLeagueList, {F::C(u"cNaam"_s, 60), F::N(u"nId"_s, 8)}, {});
}

}  // namespace

// Returns a pointer into this definition's own list, or null when no tag has the name; case is
// ignored. The pointer lasts only as long as the definition and its list stay unchanged, so do not
// keep one taken from a temporary copy.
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
    static const TableDef t = leagueList(u"competities"_s);
    return t;
}

const TableDef& archief()
{
    static const TableDef t = leagueList(u"archief"_s);
    return t;
}

// Shares its open name and slot with the team table of an open league, so code holding "sfile"
// cannot assume team fields are there; this table has just one field of one character.
const TableDef& dummy()
{
    static const TableDef t = make(u"dummy"_s, kLeagueOpenName, kSlotLeague, {F::C(u"dum"_s, 1)}, {});
    return t;
}

// team2 also tells the part of the schedule: schemastart stores the opponent's number plus 25 for
// the second part. With 24 teams the highest value is 49, which fits the two digits. speelronde
// needs two digits as well, since four meetings of 24 teams run up to round 92.
const TableDef& details()
{
    static const TableDef t = make(
        u"details"_s, u"details"_s, 3,
        {F::N(u"competitie"_s, 8), F::N(u"team1"_s, 2), F::N(u"team2"_s, 2), F::D(u"datum"_s), F::M(u"tekst"_s),
         F::C(u"scheids"_s, 30), F::N(u"periode"_s, 1), F::N(u"speelronde"_s, 2), F::N(u"minder1"_s, 3),
         F::N(u"minder2"_s, 3), F::C(u"bijzonder"_s, 3), F::C(u"aanvang"_s, 4), F::C(u"wnummer"_s, 8),
         F::C(u"trainer1"_s, 30), F::C(u"trainer2"_s, 30), F::N(u"toeschouw"_s, 6), F::N(u"weer"_s, 1),
         // Three positions, so that -50 fits (older tables have two; the start-up widens them).
         F::N(u"temperatuu"_s, 3), F::N(u"windkracht"_s, 2), F::N(u"arbcijfer"_s, 4, 1)},
        {{u"detidx"_s, matchKeyParts()}, {u"detarb"_s, {K::lower(u"scheids"_s)}}},
        u"detidx"_s);
    return t;
}

// naam is as wide as scheids in details, and both are indexed in lower case, so a referee's name
// fits and sorts alike in both tables.
const TableDef& arbiters()
{
    static const TableDef t = make(
        u"arbiters"_s, u"arbiters"_s, 4,
        {F::C(u"naam"_s, 30), F::C(u"foto"_s, 100), F::N(u"actief"_s, 1)},
        {{u"arbnr"_s, {K::lower(u"naam"_s)}}},
        u"arbnr"_s);
    return t;
}

// regidx gathers the events of one match. detregidx has no match part: it sorts the whole table by
// minute, so by itself it does not keep a match's events together.
const TableDef& dreg()
{
    static const TableDef t = make(
        u"detailsreg"_s, u"dreg"_s, 5,
        {F::N(u"competitie"_s, 8), F::N(u"team1"_s, 2), F::N(u"team2"_s, 2), F::N(u"minuut"_s, 3),
         F::C(u"soort"_s, 20), F::C(u"speler"_s, 30), F::N(u"thuisuit"_s, 1), F::C(u"doelpunt"_s, 9),
         F::N(u"minuutbles"_s, 2)},
        {{u"regidx"_s, matchKeyParts()},
         {u"detregidx"_s, {K::num(u"minuut"_s, 3), K::num(u"minuutbles"_s, 2)}},
         {u"dregspeidx"_s, {K::lower(u"speler"_s)}}},
        u"regidx"_s);
    return t;
}

// Holds one row per league, found by competitie, and the program-wide row under competitie 0. The
// colour fields take rgb() values, at most 255 + 256*255 + 65536*255 = 16777215, well within ten
// digits. schemanr is the league's template number here, whereas in a team table the same name
// holds a team's slot.
const TableDef& initfile()
{
    static const TableDef t = make(
        u"initfile"_s, u"initfile"_s, 6,
        {F::N(u"puntwin"_s, 1), F::N(u"kleuracht"_s, 10), F::N(u"kleurkop"_s, 10), F::N(u"kleursel"_s, 10),
         F::N(u"puntgel"_s, 1), F::N(u"puntver"_s, 1), F::N(u"idnr"_s, 8), F::M(u"stylesheet"_s),
         F::N(u"competitie"_s, 8), F::N(u"uitslagen"_s, 1), F::N(u"punten"_s, 1), F::N(u"kampioen"_s, 10),
         F::N(u"promotie"_s, 10), F::N(u"nacomp"_s, 10), F::N(u"degradatie"_s, 10), F::N(u"mijnteam"_s, 2),
         F::N(u"kolom"_s, 3), F::N(u"soortcomp"_s, 1), F::N(u"lettersize"_s, 1), F::N(u"kleurperio"_s, 10),
         F::N(u"inzet"_s, 6, 2), F::N(u"schema"_s, 1), F::C(u"fotopad"_s, 100), F::N(u"textschema"_s, 1),
         F::N(u"halfdubbel"_s, 1), F::N(u"speeltijd"_s, 3), F::M(u"htmltags"_s), F::N(u"ssextern"_s, 1),
         F::C(u"bespad"_s, 100), F::M(u"begintag"_s), F::M(u"eindtag"_s), F::C(u"ftpuser"_s, 50),
         F::C(u"ftppass"_s, 20), F::C(u"ftpserver"_s, 50),
         // Five digits, so that every port fits (older tables have four; the start-up widens them).
         F::N(u"ftpport"_s, 5),
         F::C(u"ftpdir"_s, 100), F::C(u"ftpdir2"_s, 100), F::D(u"lastupload"_s), F::N(u"schemanr"_s, 2),
         F::C(u"extensie"_s, 8), F::C(u"bonustekst"_s, 40), F::N(u"buttontext"_s, 1), F::C(u"mylogo"_s, 100),
         F::C(u"mywebsite"_s, 100), F::C(u"mybackgrn1"_s, 100), F::C(u"mybackgrn2"_s, 100),
         F::N(u"mylang"_s, 1), F::N(u"inclextmat"_s, 1), F::N(u"ftppassive"_s, 1), F::D(u"lastupdchk"_s),
         F::C(u"versie"_s, 8), F::N(u"graphback1"_s, 10), F::N(u"graphback2"_s, 10), F::N(u"datumvorm"_s, 1),
         F::C(u"mybackgrn3"_s, 100),
         // FTP only over TLS (1) or with TLS when the server offers it (0).
         F::N(u"ftptls"_s, 1)},
        {{u"initidx"_s, {K::num(u"competitie"_s, 8)}}},
        u"initidx"_s);
    return t;
}

// The widths match the columns of a players line in personfile.h; a field made wider here would no
// longer fit its column there. spelgeb adds the name after the birth date, so players born on the
// same day come in name order.
const TableDef& spelers()
{
    static const TableDef t = make(
        u"spelers"_s, u"spelers"_s, 7,
        {F::C(u"club"_s, 30), F::C(u"naam"_s, 30), F::C(u"foto"_s, 100), F::D(u"geboorte"_s), F::N(u"waarde"_s, 8),
         F::C(u"positie"_s, 20), F::C(u"land"_s, 20), F::N(u"internat"_s, 1), F::D(u"debuut"_s),
         F::N(u"actief"_s, 1)},
        {{u"spelnaam"_s, {K::lower(u"naam"_s)}},
         {u"spelgeb"_s, {K::date(u"geboorte"_s), K::lower(u"naam"_s)}},
         {u"spelidx"_s, {K::lower(u"club"_s), K::lower(u"naam"_s)}}});
    return t;
}

// The filter hides kinds whose srtoms is blank, so code that needs every row must look past it.
// Blanks alone count as no name, because the text is trimmed first.
const TableDef& srtdet()
{
    static const TableDef t = make(
        u"srtdet"_s, u"srtdet"_s, 8,
        {F::C(u"srtoms"_s, 20), F::C(u"srtpic"_s, 100), F::C(u"srtnr"_s, 1), F::C(u"srtomsmv"_s, 21)},
        // The tag is named after the name field but keyed on the kind's letter.
        {{u"srtoms"_s, {K::asIs(u"srtnr"_s)}}},
        u"srtoms"_s,
        [](const dbf::Row& r) { return !r.str(u"srtoms"_s).trimmed().isEmpty(); });
    return t;
}

// schema1idx groups a template's rows by round. schema2idx finds the round of one home and away
// pairing, and its parts must keep the order and widths that slotKey in schedule.cpp uses.
const TableDef& schema()
{
    static const TableDef t = make(
        u"schema"_s, u"schema"_s, 9,
        {F::N(u"nSchema"_s, 2), F::N(u"nDag"_s, 2), F::N(u"nThuis"_s, 2), F::N(u"nUit"_s, 2)},
        {{u"schema1idx"_s, {K::num(u"nSchema"_s, 2), K::num(u"nDag"_s, 2)}},
         {u"schema2idx"_s, {K::num(u"nSchema"_s, 2), K::num(u"nThuis"_s, 2), K::num(u"nUit"_s, 2)}}});
    return t;
}

// Each width equals that of the column of the same name in kClubColumns, though the columns there
// stand in another order. land has 30 characters here but 20 in spelers and landen.
const TableDef& clubs()
{
    static const TableDef t = make(
        u"clubs"_s, u"clubs"_s, 10,
        {F::C(u"naam"_s, 30), F::C(u"adres"_s, 30), F::C(u"plaats"_s, 30), F::C(u"land"_s, 30),
         F::C(u"telefoon"_s, 20), F::C(u"telefax"_s, 20), F::C(u"email"_s, 100), F::C(u"website"_s, 100),
         F::C(u"stadion"_s, 30), F::N(u"capaciteit"_s, 6), F::D(u"opgericht"_s), F::N(u"leden"_s, 6),
         F::C(u"kleuren"_s, 20), F::C(u"bijnaam"_s, 20), F::C(u"clublied"_s, 30), F::C(u"voorzitter"_s, 30),
         F::C(u"trainer"_s, 30), F::N(u"kleur1"_s, 10), F::N(u"kleur2"_s, 10), F::N(u"kleur3"_s, 10)},
        {{u"clubnaam"_s, {K::lower(u"naam"_s)}}},
        u"clubnaam"_s);
    return t;
}

// speidx reaches all players of a match, spe2idx one player in it. The name is keyed as it stands,
// so unlike dregspeidx, which is in lower case, a seek must give the same capitals.
const TableDef& detailsspe()
{
    static const TableDef t = make(
        u"detailsspe"_s, u"detailsspe"_s, 11,
        {F::N(u"competitie"_s, 8), F::N(u"team1"_s, 2), F::N(u"team2"_s, 2), F::N(u"thuisuit"_s, 1),
         F::C(u"speler"_s, 30), F::N(u"vanmin"_s, 3), F::N(u"totmin"_s, 3), F::N(u"strafmin"_s, 3),
         F::N(u"cijfer"_s, 4, 1)},
        {{u"speidx"_s, matchKeyParts()}, {u"spe2idx"_s, matchKeyParts() + K::asIs(u"speler"_s)}},
        u"speidx"_s);
    return t;
}

// A match can have several rows here; med2idx adds the file name to tell them apart, again with
// its capitals as stored.
const TableDef& media()
{
    static const TableDef t = make(
        u"media"_s, u"media"_s, 12,
        {F::N(u"competitie"_s, 8), F::N(u"team1"_s, 2), F::N(u"team2"_s, 2), F::C(u"bestand"_s, 100),
         F::C(u"omschrijv"_s, 100), F::G(u"olebest"_s)},
        {{u"medidx"_s, matchKeyParts()}, {u"med2idx"_s, matchKeyParts() + K::asIs(u"bestand"_s)}},
        u"medidx"_s);
    return t;
}

// Teams are held by name, not by number, and the key covers only the league. To reach one team's
// row, walk the league's rows and compare the name.
const TableDef& handmatig()
{
    static const TableDef t = make(
        u"handmatig"_s, u"handmatig"_s, 13,
        {F::N(u"competitie"_s, 8), F::C(u"team"_s, 30), F::N(u"wedstrijd"_s, 2), F::N(u"winst"_s, 2),
         F::N(u"gelijk"_s, 2), F::N(u"verlies"_s, 2), F::N(u"punten"_s, 3), F::N(u"voor"_s, 4),
         F::N(u"tegen"_s, 4)},
        {{u"handidx"_s, {K::num(u"competitie"_s, 8)}}},
        u"handidx"_s);
    return t;
}

// Teams are names here too, so the match key does not apply. extraidx puts a league's matches in
// date order; extratel finds one by its number and is the tag extraMatchRecord() searches.
const TableDef& extra()
{
    static const TableDef t = make(
        u"extra"_s, u"extra"_s, 14,
        {F::N(u"competitie"_s, 8), F::C(u"team1"_s, 30), F::C(u"team2"_s, 30), F::C(u"uitslag1"_s, 3),
         F::C(u"uitslag2"_s, 3), F::M(u"vrijveld"_s), F::D(u"datum"_s), F::C(u"soort"_s, 20),
         F::N(u"teller"_s, 2), F::C(u"rust1"_s, 3), F::C(u"rust2"_s, 3)},
        {{u"extraidx"_s, {K::num(u"competitie"_s, 8), K::date(u"datum"_s)}},
         {u"extratel"_s, {K::num(u"competitie"_s, 8), K::num(u"teller"_s, 2)}}},
        u"extraidx"_s);
    return t;
}

// This and the other short lists below key their text as it stands, not in lower case as the names
// of players, clubs and referees are, so entries that differ only in capitals have different keys.
const TableDef& landen()
{
    static const TableDef t = make(u"landen"_s, u"landen"_s, 15, {F::C(u"land"_s, 20)},
                                   {{u"landidx"_s, {K::asIs(u"land"_s)}}}, u"landidx"_s);
    return t;
}

const TableDef& posities()
{
    static const TableDef t = make(u"posities"_s, u"posities"_s, 16, {F::C(u"positie"_s, 20)},
                                   {{u"posidx"_s, {K::asIs(u"positie"_s)}}}, u"posidx"_s);
    return t;
}

const TableDef& bijzonder()
{
    static const TableDef t = make(u"bijzonder"_s, u"bijzonder"_s, 17,
                                   {F::C(u"heden"_s, 3), F::C(u"omschrijv"_s, 30)},
                                   {{u"bijzidx"_s, {K::asIs(u"heden"_s)}}}, u"bijzidx"_s);
    return t;
}

const TableDef& talen()
{
    static const TableDef t = make(u"talen"_s, u"talen"_s, 18, {F::C(u"engels"_s, 100), F::C(u"mytaal"_s, 100)},
                                   {{u"taalidx"_s, {K::asIs(u"engels"_s)}}}, u"taalidx"_s);
    return t;
}

const TableDef& srtwedstr()
{
    static const TableDef t = make(u"srtwedstr"_s, u"srtwedstr"_s, 19, {F::C(u"soortweds"_s, 20)},
                                   {{u"srtwedidx"_s, {K::asIs(u"soortweds"_s)}}}, u"srtwedidx"_s);
    return t;
}

// Only naam1 is indexed. A name that may stand in naam2 to naam5 has to be searched row by row.
const TableDef& aliassen()
{
    static const TableDef t = make(
        u"aliassen"_s, u"aliassen"_s, 20,
        {F::C(u"naam1"_s, 30), F::C(u"naam2"_s, 30), F::C(u"naam3"_s, 30), F::C(u"naam4"_s, 30), F::C(u"naam5"_s, 30)},
        {{u"aliasidx"_s, {K::asIs(u"naam1"_s)}}}, u"aliasidx"_s);
    return t;
}

// Keep template numbers to two digits: the field takes eight, but the key has two, like nSchema in
// schema and schemanr in initfile. aantalteam is the slot count from which schemastart works out
// its round offsets.
const TableDef& schemas()
{
    static const TableDef t = make(
        u"schemas"_s, u"schemas"_s, 21,
        {F::N(u"nSchema"_s, 8), F::C(u"schemanaam"_s, 30), F::N(u"aantalteam"_s, 2)},
        {{u"schemasidx"_s, {K::num(u"nSchema"_s, 2)}}}, u"schemasidx"_s);
    return t;
}

// The two tags serve two searches: tranaam finds a manager by name alone, traidx lists the
// managers of one club in name order.
const TableDef& trainers()
{
    static const TableDef t = make(
        u"trainers"_s, u"trainers"_s, 22,
        {F::C(u"naam"_s, 30), F::C(u"club"_s, 30), F::C(u"foto"_s, 100), F::N(u"actief"_s, 1)},
        {{u"tranaam"_s, {K::lower(u"naam"_s)}}, {u"traidx"_s, {K::lower(u"club"_s), K::lower(u"naam"_s)}}},
        u"tranaam"_s);
    return t;
}

// A new table must be added here as well, in slot order, or find() will not know it. The list
// holds the addresses of the statics themselves, so find() can compare them with &dummy().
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
    // File names are tried over the whole list before open names, so a file name wins wherever the
    // two could clash. "dummy" is found in this pass.
    for (const TableDef* t : all())
        if (t->file.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    // "dreg" is found here, as its file is called detailsreg. "sfile" gives null: that name also
    // stands for the team tables of leagues, whose fields are not those of the dummy.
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
    // Each opponent takes two numbers, the odd one for the home score and the even one for the
    // away score. Opponent 3 gives T5 and T6, or T55 and T56 in the second part. With at most 24
    // teams the first part ends at T48, so it never reaches the second.
    const int home = 2 * opponent - 1 + (secondPart ? 50 : 0);
    return {resultField(home, halfTime), resultField(home + 1, halfTime)};
}

dbf::Schema teamResultFields(int k)
{
    dbf::Schema s;
    // For k = 3 this gives T5, T5R, T6, T6R and then the same four from T55 on: the numbers
    // scoreFields() returns for opponent 3, with their half-time twins.
    for (int base : {0, 50})
        for (int f : {2 * k - 1, 2 * k})
            for (bool ht : {false, true})
                s.append(F::C(resultField(base + f, ht), 3));
    return s;
}

// The fixed fields stand between the two parts, so their positions move with n: logo is field 11
// for two teams and field 19 for four. Look fields up by name, not by a fixed position.
dbf::Schema teamTableSchema(int n)
{
    dbf::Schema s{F::C(u"Team"_s, 30), F::C(u"Sortteam"_s, 3)};
    for (int k = 1; k <= 2 * n; ++k) {
        s.append(F::C(resultField(k), 3));
        s.append(F::C(resultField(k, true), 3));
    }
    s << F::C(u"logo"_s, 100) << F::N(u"mindering"_s, 3) << F::N(u"schemanr"_s, 2) << F::N(u"myteam"_s, 1)
      << F::C(u"aanvang"_s, 4);
    // Starts at 51 whatever n is, which keeps the distance of 50 that scoreFields() counts on. For
    // n = 2 these are T51 to T54 with their twins.
    for (int k = 51; k <= 50 + 2 * n; ++k) {
        s.append(F::C(resultField(k), 3));
        s.append(F::C(resultField(k, true), 3));
    }
    return s;
}

// --- Keys ----------------------------------------------------------------------------------

QString matchKey(int competitie, int team1, int team2)
{
    // For a match in the second part, team2 must already include the added 25; nothing is added
    // here. Each part is padded to the width it has in matchKeyParts().
    return dbf::numKey(competitie, 8) + dbf::numKey(team1, 2) + dbf::numKey(team2, 2);
}

// League 0 gives the key of the program-wide row.
QString initKey(int competitie) { return dbf::numKey(competitie, 8); }

// The prefix is the whole extratel key, 8 + 2 positions, so only rows with exactly this league and
// number match. If there are several, the first one returned is taken. 0 can mean "none" because
// records count from 1.
int extraMatchRecord(const dbf::Table& extra, int competitie, int teller)
{
    const std::vector<int> recs =
        extra.recordsWithKeyPrefix(QStringLiteral("extratel"), dbf::numKey(competitie, 8) + dbf::numKey(teller, 2));
    return recs.empty() ? 0 : recs.front();
}

// --- Seeds ---------------------------------------------------------------------------------

QList<Values> srtdetSeed()
{
    struct Kind { const char* letter; const char* one; const char* many; };
    // The letter identifies a kind, not its place in the list: D comes after F here, so record
    // order and the order of the srtoms tag differ. Keep the letters unique, and the names within
    // 20 and 21 characters, the widths of srtoms and srtomsmv.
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
        rows.append({{u"srtoms"_s, QString::fromLatin1(k.one)}, {u"srtpic"_s, QString()},
                     {u"srtnr"_s, QString::fromLatin1(k.letter)}, {u"srtomsmv"_s, QString::fromLatin1(k.many)}});
    return rows;
}

QList<Values> schemasSeed()
{
    QList<Values> rows;
    // Template number and slot count are the same, as in generateBuiltInSchedules(), and both
    // loops must cover the same sizes. A template listed here without rows in schema would leave
    // schemastart with no rounds to write.
    for (int s = 2; s <= 24; s += 2)
        rows.append({{u"nSchema"_s, s}, {u"schemanaam"_s, QStringLiteral("KNVB")}, {u"aantalteam"_s, s}});
    return rows;
}

// competitie 0 is what makes this the program-wide row. Colours are stored as one number: kleurkop
// is 162 + 256*187 + 65536*97 = 6405026. Some fields are not listed, such as inzet and ftptls, so
// this is not a full picture of the row.
Values programRowDefaults()
{
    return {
        {u"puntwin"_s, 3},
        {u"kleuracht"_s, kNewRowColours.kleuracht},
        {u"kleurkop"_s, kNewRowColours.kleurkop},
        {u"kleursel"_s, kNewRowColours.kleursel},
        {u"puntgel"_s, 1},
        {u"puntver"_s, 0},
        {u"idnr"_s, 0},
        {u"competitie"_s, 0},
        {u"uitslagen"_s, 1},
        {u"punten"_s, 1},
        {u"kampioen"_s, kNewRowColours.kampioen},
        {u"promotie"_s, kNewRowColours.promotie},
        {u"nacomp"_s, kNewRowColours.nacomp},
        {u"degradatie"_s, kNewRowColours.degradatie},
        {u"mijnteam"_s, 0},
        {u"kolom"_s, 28},
        {u"soortcomp"_s, 1},
        {u"lettersize"_s, 9},
        {u"kleurperio"_s, kNewRowColours.kleurperio},
        {u"schema"_s, 1},
        {u"textschema"_s, 2},
        {u"halfdubbel"_s, 2},
        {u"speeltijd"_s, 90},
        {u"ssextern"_s, 0},
        {u"ftpport"_s, 0},
        {u"schemanr"_s, 0},
        {u"extensie"_s, QStringLiteral("html")},
        {u"bonustekst"_s, QStringLiteral("*) Points penalty/Extra points")},
        {u"buttontext"_s, 0},
        {u"mylang"_s, 0},
        {u"ftppassive"_s, 1},
        {u"graphback1"_s, kDefaultGraphback1},
        {u"graphback2"_s, kDefaultGraphback2},
        {u"datumvorm"_s, 1},
    };
}

}  // namespace tabledefs
