// Person and club files: each register written byte for byte, with the filter that the Persons
// page leaves on it, the proposed file and the failures.
#include "data/personfile.h"

#include "data/tablestore.h"
#include "exchangetest.h"
#include "platform/cp1252.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace exchangetest;

namespace {

// Rows go in out of name order on purpose: Feyenoord before Ajax, PSV before Ajax, so a writer
// that followed record order would give a different file. The byte-for-byte test compares against
// stored files, so a change to a value here needs the matching stored file changed too.
void fillRegisters(Database& db)
{
    dbf::Table& spelers = db.table("spelers");
    spelers.append({{"club", "Feyenoord"}, {"naam", "Santiago Giménez"}, {"geboorte", QDate(2001, 4, 18)},
                    {"waarde", 12000000}, {"positie", "Forward"}, {"land", "Mexico"}, {"internat", 1}, {"actief", 1}});
    // The page filter set in the first test rejects this row, because actief is 0; club and name
    // alone are filled in.
    spelers.append({{"club", "Ajax"}, {"naam", "Jan Inactief"}, {"actief", 0}});
    spelers.append({{"club", "Ajax"}, {"naam", "Steven Berghuis"}, {"foto", "photos\\berghuis.jpg"},
                    {"geboorte", QDate(1991, 12, 19)}, {"waarde", 3500000}, {"positie", "Midfielder"},
                    {"land", "Netherlands"}, {"internat", 1}, {"debuut", QDate(2012, 8, 11)}, {"actief", 1}});

    dbf::Table& arbiters = db.table("arbiters");
    // The first name is 30 characters but 34 bytes in UTF-8, since its four umlauts take two bytes
    // each. A width counted in UTF-8 bytes would therefore cut or pad it differently from one
    // counted in characters.
    for (const char* name : {"Serdar Gözübüyük Referee 30chr", "Danny Makkelie", "Björn Kuipers"})
        arbiters.append({{"naam", QString::fromUtf8(name)}, {"foto", "ref.jpg"}, {"actief", 1}});

    dbf::Table& clubs = db.table("clubs");
    // PSV leaves most fields unset and Ajax fills them in, so the club file is checked with both
    // blank and filled values.
    clubs.append({{"naam", "PSV"}, {"plaats", "Eindhoven"}, {"kleur1", 0}, {"kleur2", 0}, {"kleur3", 0}});
    clubs.append({{"naam", "Ajax"}, {"adres", "Johan Cruijff Boulevard 29"}, {"bijnaam", "Godenzonen"}, {"capaciteit", 55865},
                  {"clublied", "Wij zijn Ajax"}, {"email", "info@ajax.nl"}, {"kleuren", "rood-wit"}, {"land", "Nederland"},
                  {"leden", 100000}, {"opgericht", QDate(1900, 3, 18)}, {"plaats", "Amsterdam"},
                  {"stadion", "Johan Cruijff ArenA"}, {"telefoon", "020-3111444"}, {"trainer", "John van 't Schip"},
                  {"voorzitter", "Michael van Praag"}, {"website", "https://www.ajax.nl"}, {"kleur1", 255},
                  {"kleur2", 16777215}, {"kleur3", 15790320}});

    dbf::Table& trainers = db.table("trainers");
    trainers.append({{"naam", "Peter Bosz"}, {"club", "PSV"}, {"actief", 1}});
    trainers.append({{"naam", "Arne Slot"}, {"club", "Feyenoord"}, {"actief", 0}});
}

// One export procedure and what it should ask. The golden name serves twice, for the stored file
// to compare with and for the file written in the temporary folder.
struct Writer {
    void (*write)(Database&);
    const char* golden;
    const char* proposed;
    const char* filter;
};

}  // namespace

TEST(PersonFiles, EachRegisterIsWrittenByteForByte)
{
    ExchangeDb t;
    fillRegisters(t.db);
    // replace writes to the current row, so the program-wide row has to be made current before
    // bespad is set. The backslash in the value comes back as a forward slash in the proposals
    // expected below.
    t.db.goProgramRow();
    t.db.initfile().replace("bespad", "exports\\persons");
    // The Persons page's filter: active players only, in club and name order.
    dbf::Table& spelers = t.db.table("spelers");
    spelers.setOrder("spelidx");
    spelers.setFilter([](const dbf::Row& r) { return r.integer("actief") == 1; });

    for (const Writer& w : {Writer{spelerexp, "players.c_2", "exports/persons/Players.c_2", "*.c_2"},
                            Writer{scheidsexp, "referees.c_3", "exports/persons/Referees.c_3", "*.c_3"},
                            Writer{clubsexp, "clubs.c_4", "exports/persons/Clubinfo.c_4", "*.c_4"},
                            Writer{trainerexp, "managers.c_5", "exports/persons/Managers.c_5", "*.c_5"}}) {
        // The chooser adds to these lists at each question. Emptying them per writer lets the
        // one-element comparisons below also prove that the question was asked exactly once.
        t.chooser.captions.clear();
        t.chooser.proposals.clear();
        t.chooser.filters.clear();
        // The answer differs from the proposal in folder and in name, so the export has to write
        // where the user chose.
        t.chooser.saveAnswer = t.tmp.filePath(w.golden);
        w.write(t.db);
        EXPECT_EQ(readFile(t.chooser.saveAnswer), readFile(testData(w.golden))) << w.golden;
        EXPECT_EQ(t.chooser.captions, QStringList{"Export file:"});
        EXPECT_EQ(t.chooser.proposals, QStringList{w.proposed});
        EXPECT_EQ(t.chooser.filters, QStringList{w.filter});
    }
    EXPECT_TRUE(t.prompter.notices.isEmpty());
}

TEST(PersonFiles, AnEmptySelectionGivesTheHeaderAloneAndFailuresWriteNothing)
{
    ExchangeDb t;
    fillRegisters(t.db);
    // Neither trainer's name contains "nobody", so no row is left and the file must still get its
    // header line.
    t.db.table("trainers").setFilter([](const dbf::Row& r) { return r.str("naam").contains("nobody"); });
    t.chooser.saveAnswer = t.tmp.filePath("m.c_5");
    trainerexp(t.db);
    EXPECT_EQ(readFile(t.chooser.saveAnswer), "Managers\r\n");

    // With an empty answer no file is chosen: the export has to stop without writing and without a
    // notice.
    t.chooser.saveAnswer.clear();
    scheidsexp(t.db);
    EXPECT_FALSE(QFile::exists(t.tmp.filePath("Referees.c_3")));
    EXPECT_TRUE(t.prompter.notices.isEmpty());

    // The folder no/folder was never made, so the file cannot be opened. No notice came before
    // this, so the list must hold exactly this one.
    t.chooser.saveAnswer = t.tmp.filePath("no/folder/x.c_4");
    clubsexp(t.db);
    EXPECT_EQ(t.prompter.notices, QStringList{"Cannot open or create output file"});
}

// Clubs come in the table's name order: without regard to case (a capital sorts with its small
// letter) and by the Windows-1252 code of the lower-cased name (z, then š, then å).
TEST(PersonFiles, ClubsAreWrittenInNameOrderWithoutRegardToCase)
{
    ExchangeDb t;
    dbf::Table& clubs = t.db.table("clubs");
    // The accented capitals are spelled as UTF-8 bytes. Each escape ends at the next letter
    // because l and i are not hex digits; a following a to f would be read as part of the escape.
    for (const char* name : {"PSV", "ajax", "Zwolle", "AZ", "\xC3\x85lesund", "\xC5\xA0ibenik", "feyenoord"})
        clubs.append({{"naam", QString::fromUtf8(name)}});
    clubs.setOrder("");
    // This filter is case-sensitive and lets only AZ through, yet all seven clubs are expected
    // below, so clubsexp may not depend on the filter it finds on the table.
    clubs.setFilter([](const dbf::Row& r) { return r.str("naam").startsWith("A"); });
    t.chooser.saveAnswer = t.tmp.filePath("clubs.c_4");

    clubsexp(t.db);

    QStringList names;
    // mid(1) drops the header, and the empty piece after the last line break is skipped. The cut
    // at 30 is made before decoding, which works because Windows-1252 has one byte per character.
    for (const QByteArray& line : readFile(t.chooser.saveAnswer).split('\n').mid(1))
        if (!line.isEmpty())
            names << cp1252::decode(line.left(30)).trimmed();
    // In lower case ajax comes before az, where plain byte order would put AZ first. The last
    // three follow their first codes: z is 7A, š is 9A and å is E5.
    EXPECT_EQ(names, (QStringList{"ajax", "AZ", "feyenoord", "PSV", "Zwolle", QString::fromUtf8("\xC5\xA0ibenik"),
                                  QString::fromUtf8("\xC3\x85lesund")}));
}
