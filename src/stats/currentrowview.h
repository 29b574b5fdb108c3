#pragma once
// The grids of the statistics sub-pages and their drill-down keep their current row highlighted:
// a press on a grid's empty part below its rows, where Qt would clear the selection, only gives
// the grid the focus.

class QAbstractItemView;

void keepCurrentRowOnEmptyPress(QAbstractItemView* grid);
