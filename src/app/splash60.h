#pragma once
#include <QWidget>

class QLabel;

// The splash window `splash60`, shown while the tables open: the maker's logo, the product
// name, the program's version and "initializing". No caption, no buttons, not movable; it
// closes only when start-up releases it.
class splash60 : public QWidget {
    Q_OBJECT
public:
    explicit splash60(QWidget* parent = nullptr);

    QString versionText() const;

private:
    QLabel* m_version = nullptr;
};
