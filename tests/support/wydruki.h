#pragma once
// BledyWydruku: reads a printout as its paper is read, as the test driver reads every window it
// looks at. Each text is measured in its own font against the box the layout gave it: a value
// or a head wider than its column, text that runs into its neighbour or off the page, a cell
// not printed whole (cut, elided or left out), a column head missing from a page of the table,
// a filter printed as its expression, or a page whose number does not say how many pages there
// are, is a fault.
//
// Every printout that a test writes out, to a preview file or a PDF, is read so, and each fault
// fails the test that made it: no test needs to ask.

#include <string>
#include <vector>

class Wydruk;

// What is wrong with the printout, empty when nothing.
std::vector<std::string> BledyWydruku(const Wydruk& w);
// The last printout written out (a test fails when there is none yet).
const Wydruk& OstatniWydruk();
