#pragma once
// What a new firm starts with, so that its windows are of use before anything is imported: the
// payment forms every firm has (cash, transfer at the usual terms, card, compensation), each
// with the document a payment in it makes, as the sample firm has them.

// Writes them into the open company data when it has no payment form yet.
void ZapiszFormyPlatnosciNowejFirmy();
