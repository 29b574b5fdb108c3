#include "kalender.h"

namespace calendar {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int month, int year)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return lengths[(month - 1 + 12) % 12];
}

int firstWeekday(int month, int year)
{
    return QDate(year, month, 1).dayOfWeek() % 7 + 1;  // Qt: Monday 1 .. Sunday 7
}

Grid grid(int month, int year, const QDate& selected)
{
    Grid g;
    const int s = firstWeekday(month, year);
    const int length = monthLength(month, year);
    const bool selectedShown = selected.isValid() && selected.month() == month && selected.year() == year;
    for (int d = 1; d <= length; ++d)
        g[s + d - 2] = {d, (selectedShown && selected.day() == d) ? Cell::Selected : Cell::Day};
    for (int b = s + length, d = 1; b <= 42; ++b, ++d)
        g[b - 1] = {d, Cell::OtherMonth};
    const int previous = monthLength(month == 1 ? 12 : month - 1, year);
    for (int b = s - 1, d = previous; b >= 1; --b, --d)
        g[b - 1] = {d, Cell::OtherMonth};
    return g;
}

QDate buttonDate(int button, int day, int month, int year)
{
    if (button <= 7 && day > 10) {
        if (--month < 1) {
            month = 12;
            --year;
        }
    } else if (button >= 29 && day < 15) {
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return QDate(year, month, day);
}

}  // namespace calendar
