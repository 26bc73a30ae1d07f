#pragma once
// Regrouping the table into classes.
#include "data/TableState.h"

// Width 0: ClassWidth := the size of the difference of the closest pair of
// neighbouring rows (the first pair on ties); its sign is the order's. With
// fewer than two rows ClassWidth stays 0.
void DeriveClassWidth(TTableState& s);

// Width not 0: Descending := ClassWidth < 0 (the width as typed) and every
// row's Value moved onto round((Value - ClassBase) / ClassWidth) *
// ClassWidth + ClassBase (ties to even, through 64 bits;
// "不正な浮動小数点数演算命令" when it does not fit); ClassWidth keeps its
// size. Does not sort.
void MoveToClasses(TTableState& s);
