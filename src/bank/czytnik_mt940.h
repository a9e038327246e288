#pragma once
// CzytnikMT940: the text of an MT940 statement file read into its statements and operations,
// in the encoding the user chose. No table or window is involved: what the file holds comes
// back whole, or with every error found, each naming its line, so that nothing is written
// from a file that is partly wrong.
//
// Lines end in LF, with or without CR. Of the fields it takes ":20:" (a statement begins),
// ":25:" (its account), ":60F:"/":60M:" and ":62F:"/":62M:" (opening and closing balance),
// ":61:" (an operation, pole_61.h) and ":86:" (its details, szczegoly_86.h); others are passed
// over. Details that follow the closing balance are the statement's, not the last operation's.
// A statement that has its opening balance but ends without its closing one was cut, and is an
// error naming the line where it ends; so is a balance line that cannot be read. Whether the
// balances agree with the operations is the import's question (import_wyciagu.h). Read as
// UTF-8, bytes that are not UTF-8 are an error: the file is in another encoding. A binary or
// huge file is an error; anything else reads what it holds, in time linear in its size.

#include <cstddef>
#include <string_view>

#include "bank/wyciag.h"
#include "host/values/strony_kodowe.h"

class CzytnikMT940 {
public:
    static constexpr std::size_t MaksRozmiarPliku = 64U << 20;   // far above any statement

    static OdczytWyciagu czytaj(std::string_view bajty, StronaKodowa strona);
};
