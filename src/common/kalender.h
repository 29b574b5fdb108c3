#pragma once
// The month grid of the date picker.
#include <QDate>
#include <QString>

#include <array>

namespace calendar {

constexpr int kFirstYear = 1850;
constexpr int kLastYear = 2150;

struct Cell {
    enum Kind { OtherMonth, Day, Selected };
    int day = 0;
    Kind kind = Day;
};
using Grid = std::array<Cell, 42>;

bool isLeapYear(int year);
int monthLength(int month, int year);
// The weekday of the first day of the month, Sunday = 1 .. Saturday = 7.
int firstWeekday(int month, int year);
// The 42 buttons (6 rows of 7, Sunday first) for a month; `selected` is marked in its own month.
Grid grid(int month, int year, const QDate& selected);
// The date that button n (1..42) with the day number `day` stands for while month/year are shown:
// a day above 10 in the first row lies in the month before, one below 15 in the last two rows in
// the month after.
QDate buttonDate(int button, int day, int month, int year);

}  // namespace calendar
