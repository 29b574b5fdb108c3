/*
 * Checks the table engine against an independent reader by running a Python script on the same
 * file and comparing the two results. The script's output is parsed as JSON, and that object is
 * then held against the open table, first the field definitions and then the values. Values are
 * matched by position, so a differing layout ends the comparison before any record is read.
 * Disagreements are collected as readable lines, and an empty list means that both readers agree.
 */
#include "dbfreadcheck.h"

#include "testutil.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace dbfcheck {

QJsonObject dbfread(const QString& path, QString* error)
{
    QFile script(QStringLiteral(TABULON_TEST_DATA "/dbf/dbfdump.py"));
    if (!script.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("dbfdump.py is missing");
        return {};
    }
    QString out;
    // On a failed run the script's output becomes the error text, and the empty object returned
    // tells the caller that there is nothing to compare.
    const int rc = testutil::runPython(QString::fromUtf8(script.readAll()), {path}, &out);
    if (rc != 0) {
        *error = out;
        return {};
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError) {
        *error = pe.errorString() + ": " + out.left(300);
        return {};
    }
    return doc.object();
}

static QString isoDateTime(const QDateTime& dt)
{
    // Follows Python's ISO format, which leaves out a zero fraction and otherwise writes six
    // digits: 7 ms becomes ".007000".
    QString s = dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (dt.time().msec())
        s += '.' + QString::number(dt.time().msec()).rightJustified(3, '0') + "000";
    return s;
}

// Empty when the engine's value of field f in row r agrees with dbfread's value j.
static QString compareValue(const dbf::Row& r, int f, dbf::FieldType type, const QJsonValue& j, bool dbase4Memo)
{
    using dbf::FieldType;
    const QString ours = r.str(f);
    auto differ = [&](const QString& theirs) { return QStringLiteral("ours \"%1\", dbfread \"%2\"").arg(ours, theirs); };
    // Fields of type '0' are left out of the comparison, whatever dbfread gives for them.
    if (type == FieldType('0'))
        return {};
    // A null agrees with an empty text on our side; for a DateTime the validity of the value
    // decides instead.
    if (j.isNull()) {
        if (type == FieldType::DateTime)
            return r.value(f).toDateTime().isValid() ? differ("null") : QString();
        return ours.isEmpty() ? QString() : differ("null");
    }
    if (j.isString()) {
        // dbfread reads a dBASE IV memo 8 bytes too far (the block length counts its own
        // header) and cuts at the first 0x1F.
        if (dbase4Memo && type == FieldType::Memo)
            return j.toString().startsWith(ours) && j.toString().size() <= ours.size() + 8 ? QString() : differ(j.toString());
        return ours == j.toString() ? QString() : differ(j.toString());
    }
    if (j.isDouble()) {
        // The tolerance is relative above 1 and absolute below it: 0.002 for 2000000, but 1e-9 for
        // 0.5.
        const double a = r.num(f), b = j.toDouble();
        return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)) ? QString() : differ(QString::number(b, 'g', 17));
    }
    // Types that JSON lacks arrive as an object whose key names the kind of value.
    const QJsonObject o = j.toObject();
    if (o.contains("d"))
        return r.date(f).toString(Qt::ISODate) == o["d"].toString() ? QString() : differ(o["d"].toString());
    if (o.contains("t")) {
        const QString mine = isoDateTime(r.value(f).toDateTime());
        return mine == o["t"].toString() ? QString() : QStringLiteral("ours %1, dbfread %2").arg(mine, o["t"].toString());
    }
    if (o.contains("l"))
        return ours == (o["l"].toBool() ? "T" : "F") ? QString() : differ(o["l"].toBool() ? "T" : "F");
    if (o.contains("b"))
        return ours == o["b"].toString() ? QString() : differ(o["b"].toString());
    // An unknown form counts as a difference, so a change in the script cannot pass unnoticed.
    return QStringLiteral("unknown value from dbfread");
}

QStringList differences(const dbf::Table& t, const QJsonObject& theirs)
{
    QStringList out;
    const dbf::Schema& fields = t.fields();
    const QJsonArray tf = theirs["fields"].toArray();
    if (tf.size() != fields.size())
        out << QStringLiteral("field count: ours %1, dbfread %2").arg(fields.size()).arg(tf.size());
    // Goes no further than the shorter list, since the counts may differ at this point.
    for (int i = 0; i < std::min<int>(tf.size(), fields.size()); ++i) {
        const QJsonArray f = tf[i].toArray();
        const dbf::FieldDef& o = fields[i];
        // A character field wider than 255 keeps the high byte of its width in the decimals byte:
        // length 44 with decimals 1 means 44 + 256 = 300. Its decimals are therefore taken as 0
        // and not compared.
        const int decimals = o.type == dbf::FieldType::Character ? 0 : o.decimals;
        if (f[0].toString() != o.name || f[1].toString() != QString(QChar(char(o.type))) || f[2].toInt() + (o.type == dbf::FieldType::Character ? f[3].toInt() * 256 : 0) != o.width ||
            (o.type != dbf::FieldType::Character && f[3].toInt() != decimals))
            out << QStringLiteral("field %1: ours %2 %3 %4,%5; dbfread %6 %7 %8,%9")
                       .arg(i).arg(o.name).arg(QChar(char(o.type))).arg(o.width).arg(decimals)
                       .arg(f[0].toString(), f[1].toString()).arg(f[2].toInt()).arg(f[3].toInt());
    }
    if (!out.isEmpty())
        return out;
    // dbfread gives live and deleted records as separate lists, so our record numbers are split
    // the same way, each list in file order.
    std::vector<int> live, deleted;
    for (int r = 1; r <= t.recCount(); ++r)
        (t.row(r).isDeleted() ? deleted : live).push_back(r);
    auto rows = [&](const std::vector<int>& ours, const QJsonArray& their, const char* what) {
        // With unequal counts the k-th entries need not be the same record, so comparing them
        // would only add noise.
        if (int(ours.size()) != their.size()) {
            out << QStringLiteral("%1 records: ours %2, dbfread %3").arg(what).arg(ours.size()).arg(their.size());
            return;
        }
        for (size_t k = 0; k < ours.size(); ++k) {
            const QJsonArray values = their[int(k)].toArray();
            const dbf::Row row = t.row(ours[k]);
            for (int f = 0; f < fields.size(); ++f) {
                const QString d = compareValue(row, f, fields[f].type, values[f], t.version() == 0x8B);
                // Reports the record number in the table, not the position in the live or deleted
                // list.
                if (!d.isEmpty())
                    out << QStringLiteral("record %1 field %2: %3").arg(ours[k]).arg(fields[f].name, d);
            }
        }
    };
    rows(live, theirs["records"].toArray(), "live");
    rows(deleted, theirs["deleted"].toArray(), "deleted");
    return out;
}

}  // namespace dbfcheck
