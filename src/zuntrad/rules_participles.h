// First-pass word rules on the participles "dado" and "querido", on "cabo"
// after "dur a" and on the modal "quisiera".  Each is called with the cursor on its
// trigger word and the window loaded around it; the words behind the cursor
// are Catalan already.  A rule answers SI when it wrote the Catalan for the
// word (the cursor on the last word it wrote) and NO, having written
// nothing, to send the word on to dictionary translation.
#pragma once

namespace zuntrad {

// "dado": dado al traste con -> desbaratat; after a form of haver, dado
// cuenta -> adonat with the pronoun "en" joined to the pronoun and the
// auxiliary (s'ha dado cuenta -> se n'ha adonat), or alone before "de"
// (s'ha dado cuenta de -> s'ha adonat de); else after haver -> donat.
bool TrReDado();

// "querido", "querida", "queridos", "queridas": after a form of haver the
// participle of querer, volgut (he querido venir: he volgut venir);
// elsewhere the adjective of affection, estimat (Querida Ana: Estimada Ana;
// mis queridos amigos: els meus estimats amics).
bool TrReQuerido();

// "nombrado", "nombrada", "nombrados", "nombradas" before a noun of a post,
// after nuevo or not: the participle of appointing, nomenat (fue nombrado
// presidente: va ser nomenat president; nombrada nueva directora: nomenada
// nova directora); NO elsewhere, for the dictionary's anomenat, named.
bool TrReNombrado();

// "dicho", "dicha", "dichos", "dichas" before a noun, the one named
// before, is the demonstrative aquest (dicho plazo: aquest termini), not
// the participle; after haber or a determiner NO (ha dicho cosas, un dicho).
bool TrReDicho();

// "cabo" after a form of dur and "a": terme (dur a terme).
bool TrReCabo();

// "quisiera" and "quisiéramos" before an infinitive: voldria, voldríem
// (quisiera saber -> voldria saber).
bool TrReQuisiera();

}  // namespace zuntrad
