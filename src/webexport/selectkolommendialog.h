#pragma once
// `selectkolommen` ("Select columns"): the parts of the compressed league table, kept in
// `kolommen.ini`; Team, Played and Points are always in it.
#include "common/basedialog.h"

class QCheckBox;
class QPushButton;

class SelectKolommenDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit SelectKolommenDialog(Database& db, QWidget* parent = nullptr);
    // The ten choosable boxes in the order of the file's lines.
    QCheckBox* box(int line) const { return m_boxes[line - 1]; }
    QPushButton* confirmButton() const { return m_ok; }
    // Writes the file (a failure is reported) and closes.
    void confirm();

private:
    QCheckBox* m_boxes[10] = {};
    QPushButton* m_ok = nullptr;
};

void selectkolommen(Database& db, QWidget* parent);
