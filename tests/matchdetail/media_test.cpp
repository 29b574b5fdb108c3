// The media page's logic: the stored path and its length, duplicates, finding the file.
#include "matchfixture.h"

#include "matchdetail/matchmedia.h"

#include <QDir>
#include <QFile>
#include <QImage>

using matchdetail::Match;
using matchfixture::MatchTest;

namespace {

class Media : public MatchTest {
protected:
    // A file below the start folder (the working folder); returns its full path.
    QString file(const QString& relative)
    {
        const QString path = QDir(t.startDir).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return path;
    }
    QStringList stored(const Match& m)
    {
        QStringList out;
        for (const auto& r : matchmedia::rows(t.db, m))
            out << r.bestand;
        return out;
    }
};

}  // namespace

TEST_F(Media, TheStoredPathHoldsAtMostAHundredCharacters)
{
    const Match m = open(1, 2);
    // "Media/" and a name: 100 and 101 characters relative to the working folder.
    const QString fits = "Media/" + QString(90, 'a') + ".jpg";
    const QString over = "Media/" + QString(91, 'a') + ".jpg";
    ASSERT_EQ(fits.size(), 100);
    auto added = matchmedia::addFile(t.db, m, file(fits));
    EXPECT_EQ(added.result, matchmedia::Added::Added);
    EXPECT_EQ(t.db.table("media").row(added.rec).str("bestand"), fits);  // its case kept
    EXPECT_EQ(t.db.table("media").row(added.rec).str("omschrijv"), "");
    EXPECT_TRUE(t.prompter.messages.isEmpty());

    EXPECT_EQ(matchmedia::addFile(t.db, m, file(over)).result, matchmedia::Added::TooLong);
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.lastText(), "Unable to load file.\nThe path is too long.\nMove the image to another folder.");
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    EXPECT_EQ(stored(m), QStringList{fits});

    EXPECT_EQ(matchmedia::addFile(t.db, m, QString()).result, matchmedia::Added::Nothing);  // cancelled
    EXPECT_EQ(stored(m).size(), 1);
}

TEST_F(Media, AFileIsAttachedOncePerMatchWhateverItsCase)
{
    const Match m = open(1, 2);
    const QString photo = file("Media/Foto Finale.JPG");
    ASSERT_EQ(matchmedia::addFile(t.db, m, photo).result, matchmedia::Added::Added);
    const QString otherCase = QDir(t.startDir).filePath("media/foto finale.jpg");
    EXPECT_EQ(matchmedia::addFile(t.db, m, otherCase).result, matchmedia::Added::Duplicate);
    EXPECT_EQ(t.prompter.lastText(), "File already exists!");
    EXPECT_EQ(t.prompter.messages.last().title, "");
    EXPECT_EQ(t.prompter.messages.last().icon, Prompter::Icon::None);
    // A row stored with the other separator is the same file too.
    t.db.table("media").append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"bestand", "Media\\Poster.png"}});
    EXPECT_EQ(matchmedia::addFile(t.db, m, file("Media/Poster.png")).result, matchmedia::Added::Duplicate);

    // The same file belongs to another match as well.
    const Match other = open(2, 1);
    EXPECT_EQ(matchmedia::addFile(t.db, other, photo).result, matchmedia::Added::Added);
    EXPECT_EQ(stored(m), QStringList({"Media/Foto Finale.JPG", "Media\\Poster.png"}));
    EXPECT_EQ(stored(other), QStringList{"Media/Foto Finale.JPG"});

    // Delete takes only a row of the match.
    const int otherRec = matchmedia::rows(t.db, other).front().rec;
    EXPECT_FALSE(matchmedia::deleteRow(t.db, m, otherRec));
    EXPECT_TRUE(matchmedia::deleteRow(t.db, other, otherRec));
    EXPECT_TRUE(stored(other).isEmpty());
    EXPECT_EQ(stored(m).size(), 2);
}

TEST_F(Media, TheFileOfAStoredPathIsFoundIgnoringCaseOrMissing)
{
    const QString real = file("Media/Club/Foto.JPG");
    EXPECT_EQ(QDir::fromNativeSeparators(matchmedia::fileOf(t.db, "Media/Club/Foto.JPG")), real);
    // An older edition stored the path in lower case.
    EXPECT_EQ(QDir::fromNativeSeparators(matchmedia::fileOf(t.db, "media\\club\\foto.jpg")), real);
    EXPECT_EQ(matchmedia::fileOf(t.db, "Media/Club/Gone.jpg"), "");
    EXPECT_EQ(matchmedia::fileOf(t.db, "Media/Club"), "");  // a folder is no file
    EXPECT_EQ(matchmedia::fileOf(t.db, ""), "");

    // A picture is shown as a picture; any other file is not.
    const QString png = QDir(t.startDir).filePath("Media/shot.png");
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(png));
    EXPECT_TRUE(matchmedia::isPicture(png));
    EXPECT_FALSE(matchmedia::isPicture(real));  // one byte, whatever its name says
}
