// First-pass word rules on the Spanish prepositions con, contra, del, ante
// and bajo, the conjunctions e, como and mientras and the adverbs delante,
// detrás and dentro.  Each is called with the cursor on its trigger word and
// the window loaded around it; it answers SI when it handled the word (the
// cursor left on the last word it wrote) and NO, having written nothing, to
// send the word on to dictionary translation.
#pragma once

namespace zuntrad {

// "con": con solo + infinitive -> només + gerund (con solo mirarlo ->
// només mirant-lo); before a relative after a noun phrase -> amb què (la
// casa con la que -> la casa amb què); con o sin + noun -> amb + noun + o
// sense; before an infinitive -> de.
bool TrReCon();

// "contra" + article + "que" after a noun -> contra + article + qual(s):
// la lucha contra la que -> la lluita contra la qual.
bool TrReContra();
// "del" + "que" after a noun or a determiner -> de què: el libro del que ->
// el llibre de què.
bool TrReDel();

// "ante": the noun ant after an article, a determiner or "de"; before a
// relative after a noun, davant + article + qual(s); otherwise davant or
// davant de by the language level.
bool TrReAnte();
// "bajo": the verb (baixo, abaixo), the preposition (sota, davall) or, where
// the words around leave it open, the user's choice among the preposition,
// the adjective baix and the verb.
bool TrReBajo();
// "baja", "bajas": the verb, written by its rule (baja la persiana: abaixa
// la persiana), before an article or another determiner where no word of a
// noun phrase stands before it; NO otherwise, for the noun or the adjective
// of the dictionary (la baja, de baja, la planta baja).
bool TrReBaja();

// "e" -> "i" before a word beginning with i, hi, í or hí (padre e hijo ->
// pare i fill).
bool TrReE();
// "como": menjo (menge in the Valencian forms) after "jo", after no or an
// adverb of when (no como carne -> no menjo carn) and opening a sentence
// before a noun with no other verb (Como fruta a diario. -> Menjo fruita a
// diari.), com a before a noun (como profesor -> com a professor) unless
// "tant" comes shortly before, else com.
bool TrReComo();
// "mientras" before a comma is the adverb mentrestant.
bool TrReMientras();

// "encima" opening its sentence, or a clause after i or però, before a
// comma: what comes on top of the rest, "a més" (Encima, empezó a llover: A
// més, va començar a ploure), SI.  NO elsewhere, for the dictionary and the
// set phrases (encima de la mesa: damunt de la taula).
bool TrReEncima();
// "andando" after a verb of going says the way: on foot, "a peu" (subir
// andando: pujar a peu), SI.  NO elsewhere (sigue andando: continua caminant).
bool TrReAndando();
// "delante" and "detrás" with no complement, central variety: al davant,
// al darrere.
bool TrReDelante();
bool TrReDetras();
// "ahí", the place near the one spoken to, Valencian variety: allí, since
// the Valencian ací is the speaker's aquí (ponlo ahí: posa'l allí).
bool TrReAhi();
// "dentro de" + quantity + unit of time -> d'aquí a (central) or d'ací a:
// dentro de dos días -> d'aquí a dos dies.
bool TrReDentro();
// "dentro de", a quantity and a unit of time stand `k` words on, on one line
// (para dentro de un mes: per a d'aquí a un mes).  Reads only.
bool SpanFromNowAt(long k);
// "arriba" before a span of time, of a machine or a service that has been
// running that long (lleva arriba tres días, arriba %ld días): en marxa.
bool TrReArriba();

}  // namespace zuntrad
