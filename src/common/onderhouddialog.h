#pragma once
// `onderhoud`: keeps one of the four pick lists and picks a value from it.
#include "common/basedialog.h"

class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace dbf { class Table; }

class OnderhoudDialog : public BaseDialog {
    Q_OBJECT
public:
    // mode 1 nationalities (`landen`), 2 positions (`posities`), 3 particularity codes
    // (`bijzonder`), 4 kinds of extra match (`srtwedstr`); `value` is what the caller's field holds.
    OnderhoudDialog(Database& db, int mode, const QString& value, QWidget* parent = nullptr);

    // The value double-clicked; empty otherwise.
    QString result() const { return m_result; }

    QTreeWidget* list() const { return m_list; }
    QLineEdit* input() const { return m_input; }
    QLineEdit* description() const { return m_description; }  // mode 3 only
    QToolButton* addButton() const { return m_add; }

    // The add button and the right-click on the list.
    void add();
    void deleteSelected();

private:
    struct Mode {
        QString table, tag, field, field2, caption;
        int inputLength = 0, width = 0, width2 = 0;
    };
    static Mode modeOf(int mode);
    dbf::Table& table() const;
    void fill(int selectRecord);
    void selectValue(const QString& value);
    void pick(QTreeWidgetItem* item);

    Mode m_mode;
    QString m_result;
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_input = nullptr;
    QLineEdit* m_description = nullptr;
    QToolButton* m_add = nullptr;
};

QString onderhoud(Database& db, int mode, const QString& value, QWidget* parent = nullptr);
