#pragma once
// MiesiacKsiegowy: the month a register's filter starts on: today's while today lies in the
// accounting year, else the year's first month (a later year is open) or its last (an earlier
// one is), so that the filter's dates always fall in the year the register shows.

int MiesiacKsiegowy();
