#include "commonfixture.h"

#include "data/logo.h"

#include <QFile>

namespace {

class LogoTest : public CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        for (const char* f : {"Ajax.png", "Ajax.gif", "Ajax_shirt.gif", "Sparta.png", "Sparta_Jeugd.gif",
                              "go_ahead_eagles.GIF", "AC_DC_.png", "Inter__Milan_.gif", "O'Neill_FC.png",
                              "Twente_shirt.png", "Twente_shirt.gif", "Twente.gif"})
            touch(teams(f));
    }
    QString teams(const QString& f) const { return path("teams/" + f); }
    static void touch(const QString& p)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    }
};

TEST_F(LogoTest, LogoLookUps)
{
    struct Case {
        const char* team;
        int shirt;
        const char* file;  // expected file in teams/, "" for none
    };
    const Case cases[] = {
        {"Ajax", 0, "Ajax.png"},                      // .png before .gif
        {"  Ajax (*)", 0, "Ajax.png"},                // the correction mark at the end is cut
        {"Ajax (*) B", 0, ""},                        // ... only at the end
        {"Ajax", 1, "Ajax_shirt.gif"},                // shirts only
        {"Sparta", 1, ""},                            // a shirt never falls back to the logo
        {"Sparta Jeugd", 0, "Sparta_Jeugd.gif"},      // the full name's GIF before the short name's PNG
        {"Sparta Reserves", 0, "Sparta.png"},         // the name without its last word
        {"Sparta Jong Reserves", 0, ""},              // only one word is dropped
        {"Go Ahead Eagles (*)", 0, "go_ahead_eagles.GIF"},  // case does not matter
        {"AC/DC?", 0, "AC_DC_.png"},
        {"Inter: Milan*", 0, "Inter__Milan_.gif"},
        {"Twente 2", 1, "Twente_shirt.png"},
        {"Unknown", 0, ""},
        {"", 0, ""},
        {" (*)", 0, ""},
    };
    for (const Case& c : cases) {
        const QString expected = *c.file ? teams(c.file) : QString();
        EXPECT_EQ(getLogo(db, c.team, c.shirt, 0), expected) << c.team << " shirt " << c.shirt;
        const QString web = *c.file ? "teams/" + QString(c.file) : QString();
        EXPECT_EQ(getLogo(db, c.team, c.shirt, 1), web) << c.team << " shirt " << c.shirt;
    }
}

TEST_F(LogoTest, WebPathEscapesApostrophes)
{
    EXPECT_EQ(getLogo(db, "O'Neill FC", 0, 1), "teams/O\\'Neill_FC.png");
    EXPECT_EQ(getLogo(db, "O'Neill FC", 0, 0), teams("O'Neill_FC.png"));
}

TEST_F(LogoTest, FileAddedLaterIsFoundWhateverItsCase)
{
    EXPECT_EQ(getLogo(db, "Vitesse", 0, 1), "");
    touch(teams("VITESSE.PNG"));
    EXPECT_EQ(getLogo(db, "Vitesse", 0, 1), "teams/VITESSE.PNG");
}

TEST_F(LogoTest, ClubWebSites)
{
    dbf::Table& clubs = db.table("clubs");
    clubs.append({{"naam", "Ajax"}, {"website", "  www.ajax.nl "}});
    clubs.append({{"naam", "PSV"}, {"website", "https://www.psv.nl  "}});
    clubs.append({{"naam", "Feyenoord Rotterdam"}, {"website", ""}});
    clubs.append({{"naam", "Feyenoord"}, {"website", "http://feyenoord.nl"}});
    clubs.append({{"naam", "Sparta"}, {"website", "HTTPS://sparta.nl"}});
    clubs.append({{"naam", "Twente"}, {"website", ""}});
    const std::pair<const char*, const char*> cases[] = {
        {"Ajax", "http://www.ajax.nl"},
        {"AJAX (*)", "http://www.ajax.nl"},
        {"Ajax (*) extra", ""},  // the mark is cut off only at the end
        {"Ajax 2", "http://www.ajax.nl"},
        {"PSV", "https://www.psv.nl"},
        {"Feyenoord Rotterdam", "http://feyenoord.nl"},  // the club found has no site: the short name's
        {"Sparta", "HTTPS://sparta.nl"},
        {"Twente", ""},
        {"Go Ahead Eagles", ""},
        {"", ""},
    };
    for (const auto& [team, site] : cases)
        EXPECT_EQ(hyper(db, team), site) << team;
}

}  // namespace
