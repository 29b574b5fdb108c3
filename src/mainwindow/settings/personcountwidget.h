#pragma once
// The small controls of the Persons sub-page that the person counts and the photo lookup fill:
// a list's counter (caption "Number" and the count) and the player's picture.
#include <QLabel>
#include <QWidget>

class Database;

class PersonCountWidget : public QWidget {
    Q_OBJECT
public:
    explicit PersonCountWidget(QWidget* parent = nullptr);
    // Shows the count as digits without blanks.
    void setCount(int count);
    // The count shown; the Persons sub-page's photo buttons act only while it is above 0.
    int count() const { return m_count; }
    // The caption "Number" through `translate`.
    void setTexts(Database& db);

private:
    QLabel* m_caption;
    QLabel* m_value;
    int m_count = 0;
};

// The player's photo, scaled into the widget with its proportions kept.
class PlayerPhotoWidget : public QLabel {
    Q_OBJECT
public:
    explicit PlayerPhotoWidget(QWidget* parent = nullptr);
    void showPhoto(const QString& path);
    QString photo() const { return m_path; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rescale();
    QString m_path;
    QPixmap m_original;
};
