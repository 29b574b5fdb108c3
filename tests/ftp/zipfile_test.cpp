// Packing one league file and taking it back out, refusing every entry that could land
// elsewhere than the expected file.
#include "platform/zipfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <gtest/gtest.h>

#include "qtprint.h"

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive with the given entries (name -> content), written by libzip directly.
void makeZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries)
{
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : entries) {
        zip_source_t* src = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        ASSERT_GE(zip_file_add(za, name.constData(), src, ZIP_FL_ENC_RAW), 0) << name.constData();
    }
    ASSERT_EQ(zip_close(za), 0);
}

}  // namespace

TEST(ZipFile, PackAndUnpackRoundTrip)
{
    QTemporaryDir dir;
    const QByteArray content = QByteArray("com310 league\r\n").repeated(500);
    QFile f(dir.filePath("A-B_C.c_1"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    ASSERT_TRUE(zipfile::pack(dir.filePath("A-B_C.c_1"), dir.filePath("A-B_C.zip")));
    // An existing archive is replaced, not added to.
    ASSERT_TRUE(zipfile::pack(dir.filePath("A-B_C.c_1"), dir.filePath("A-B_C.zip")));

    QDir().mkpath(dir.filePath("out"));
    EXPECT_EQ(zipfile::unpackEntry(dir.filePath("A-B_C.zip"), "A-B_C.c_1", dir.filePath("out/A-B_C.c_1"), 1 << 20),
              zipfile::UnpackResult::Ok);
    EXPECT_EQ(readFile(dir.filePath("out/A-B_C.c_1")), content);
    EXPECT_EQ(zipfile::unpackEntry(dir.filePath("A-B_C.zip"), "other.c_1", dir.filePath("out/other.c_1"), 1 << 20),
              zipfile::UnpackResult::NotFound);
    EXPECT_EQ(zipfile::unpackEntry(dir.filePath("none.zip"), "A-B_C.c_1", dir.filePath("out/x"), 1 << 20),
              zipfile::UnpackResult::NoArchive);
    EXPECT_FALSE(zipfile::pack(dir.filePath("missing.c_1"), dir.filePath("m.zip")));
    EXPECT_FALSE(QFile::exists(dir.filePath("m.zip")));
}

// Entries that name a folder, a parent folder, a drive or an absolute path never count as the
// expected league file, whatever their last part is; nothing is written outside the target.
TEST(ZipFile, UnsafeEntriesAreRefused)
{
    const QList<QByteArray> unsafe{"../league.c_1", "sub/league.c_1", "/tmp/league.c_1", "C:league.c_1",
                                   "C:\\league.c_1", "..\\league.c_1", "sub\\..\\league.c_1"};
    for (const QByteArray& name : unsafe) {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("ftp"));
        makeZip(dir.filePath("ftp/league.zip"), {{name, "evil"}});
        EXPECT_EQ(zipfile::unpackEntry(dir.filePath("ftp/league.zip"), "league.c_1", dir.filePath("ftp/league.c_1"), 1 << 20),
                  zipfile::UnpackResult::NotFound)
            << name.constData();
        EXPECT_FALSE(QFile::exists(dir.filePath("ftp/league.c_1"))) << name.constData();
        EXPECT_FALSE(QFile::exists(dir.filePath("league.c_1"))) << name.constData();
    }
    // Beside unsafe entries, the plain entry is the one taken.
    QTemporaryDir dir;
    makeZip(dir.filePath("l.zip"), {{"../league.c_1", "evil"}, {"league.c_1", "good"}, {"x/league.c_1", "evil"}});
    EXPECT_EQ(zipfile::unpackEntry(dir.filePath("l.zip"), "league.c_1", dir.filePath("league.c_1"), 1 << 20),
              zipfile::UnpackResult::Ok);
    EXPECT_EQ(readFile(dir.filePath("league.c_1")), QByteArray("good"));
}

TEST(ZipFile, SizeIsBounded)
{
    QTemporaryDir dir;
    makeZip(dir.filePath("big.zip"), {{"league.c_1", QByteArray(5000, 'x')}});
    EXPECT_EQ(zipfile::unpackEntry(dir.filePath("big.zip"), "league.c_1", dir.filePath("league.c_1"), 4096),
              zipfile::UnpackResult::TooLarge);
    EXPECT_FALSE(QFile::exists(dir.filePath("league.c_1")));
    EXPECT_EQ(zipfile::unpackEntry(dir.filePath("big.zip"), "league.c_1", dir.filePath("league.c_1"), 5000),
              zipfile::UnpackResult::Ok);
}

TEST(ZipFile, DamagedArchive)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("bad.zip"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 this is not a zip archive at all");
    f.close();
    EXPECT_EQ(zipfile::unpackEntry(dir.filePath("bad.zip"), "league.c_1", dir.filePath("league.c_1"), 1 << 20),
              zipfile::UnpackResult::NoArchive);
}
