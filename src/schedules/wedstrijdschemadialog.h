/*
 * Declares a dialog that reads its template once, in the constructor, and the function that runs
 * it modally for a given template number.
 */
#pragma once
// `wedstrijdschema`: the read-only view of one schedule template.
#include "common/basedialog.h"

class QTableWidget;

class WedstrijdschemaDialog : public BaseDialog {
    Q_OBJECT
public:
    WedstrijdschemaDialog(Database& db, int nSchema, QWidget* parent = nullptr);
    QTableWidget* grid() const { return m_grid; }

private:
    QTableWidget* m_grid = nullptr;
};

void wedstrijdschema(Database& db, int nSchema, QWidget* parent = nullptr);
