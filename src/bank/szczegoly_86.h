#pragma once
// Szczegoly86: the details of an MT940 operation, the ":86:" line and the lines that continue
// it, read into its description, title and remarks.
//
// Banks write the details as subfields or as free text:
// - Subfields start with a separator and a two-digit code: "~", "^", "<" or "?", or whatever
//   other mark the first continuation line starts with. A letter, digit or blank is no
//   separator. The first subfield is the description; codes 20 to 26 make the title and 27, 28,
//   29, 32 and 33 the remarks, each joined without a gap since banks break their lines
//   anywhere; other codes (the counterparty's account, the bank's transaction code) are passed
//   over. A line that starts with no separator goes on with the subfield before it. A subfield
//   holding only the filler byte 255 is empty.
// - Free text: its lines, joined, are the title. A lone line that holds only the bank's code
//   of the transaction kind ("020…", "034…", "073…", "094…", "940…") is no title.
// The texts stay in the file's bytes; the reader decodes them once they are whole, so a letter
// split across two lines is not broken.

#include <string>
#include <string_view>
#include <vector>

struct Szczegoly86 {
    std::string opis;
    std::string tytul;
    std::string uwagi;

    // The rest of the ":86:" line and its continuation lines, in the file's order.
    void dodaj(std::string_view pierwsza, const std::vector<std::string_view>& dalsze);
};
