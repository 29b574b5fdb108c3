#pragma once
// `extremen`: the choice of the Extremities report's 54 records, one check box each, in the
// sections League, Match and Player with one row per event kind headed by the kind's picture.
// Opens with the choice of `extremen.ini` (every record without the file) and writes the file
// anew when it closes; a kind G or H without a name has its boxes hidden and stored as 0.
#include "common/basedialog.h"
#include "extremities/extremenini.h"

#include <array>

class QCheckBox;
class QLabel;

class ExtremenDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit ExtremenDialog(Database& db, QWidget* parent = nullptr);

    // Box n (1..54).
    QCheckBox* box(int n) const { return m_boxes[size_t(n - 1)]; }
    // The pictures of the kind at position 1..8, one per section.
    std::array<QLabel*, 3> pictures(int position) const { return m_pictures[size_t(position - 1)]; }
    extremenini::Flags flags() const;

    void done(int r) override;

private:
    std::array<QCheckBox*, extremenini::kRecords> m_boxes{};
    std::array<std::array<QLabel*, 3>, extremenini::kKinds> m_pictures{};
    bool m_written = false;
};

// Opens the dialog modally over `parent`.
void extremen(Database& db, QWidget* parent = nullptr);
