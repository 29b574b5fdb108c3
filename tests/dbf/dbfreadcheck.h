#pragma once
// Compares a table as the engine reads it with the same file as Debian's dbfread reads it.
#include "platform/dbf/dbf.h"

#include <QJsonObject>
#include <QStringList>

namespace dbfcheck {
// dbfread's reading of a table file (fields, live and deleted records); error text in *error.
QJsonObject dbfread(const QString& path, QString* error);
// Every difference between the engine's table and dbfread's reading: fields, every value of
// the live and deleted records. Empty when they agree.
QStringList differences(const dbf::Table& t, const QJsonObject& theirs);
}
