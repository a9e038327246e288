#pragma once
// The text of a schedule row's source documents, from the counts of what it rests on: its
// entered journal documents (WPISY), its posted ones (DZIENNIK) and its stock sale or purchase
// documents (OBROTYD). One document in all names its kind in the singular; otherwise each
// non-zero count, in that order, with the plural of its kind (for a count of 1 as well), joined
// by ", "; none gives the empty text.

#include <string>

std::string NaPodstawieDokumentow(int wpisy, int dziennik, int obrotyd);
