// First-pass word rules that settle one Spanish word by rule rather than by
// the dictionary: es, sí, the question tags no/cierto/verdad, a few
// plurals whose Catalan form the dictionaries do not give and the weekdays
// that date a verb.
#pragma once

#include <string_view>

namespace zuntrad {

// es: "és" (es bueno: és bo), except a lower-case "es" right after a full
// stop, which stays as written; an idiom of ser that the verb's rule finds
// is written by that rule.  Always SI.
bool TrReEs();

// sí: "si" after a Catalan preposition (para sí: per a si); before a Spanish
// verb form it stays and "que" is inserted after it, the cursor on "que"
// (sí viene: sí que ve).  NO elsewhere (Sí, claro), for the dictionary.
bool TrReSi();

// The tags no, cierto, verdad between a comma (or a closing question mark)
// and a closing question mark become "oi" in the central variety (viene,
// no?: ve, oi?).  NO elsewhere.
bool TrReOi();

// The plurals tests, celestes and rayos, by the dictionary form `PalCast`:
// tests, celests, raigs.  NO, nothing written, for any other word.
bool TrRePluralEsp(std::string_view PalCast);

// metro, the underground railway after the article or a preposition of
// place, or after de of a station, a line or a ticket (cerca del metro: prop
// del metro; va en metro; la estación de metro: l'estació de metro): metro;
// elsewhere NO, and the dictionary's metre of a length (un metro, el metro
// cuadrado).
bool TrReMetro();

// monte that names a mountain, written with a capital inside its sentence or
// before a name (el Monte Perdido: el Mont Perdut; el monte Everest: el mont
// Everest; los Montes de Toledo: els Monts de Toledo), is mont, monts; NO
// elsewhere, where the common noun is muntanya.
bool TrReMonte();

// cámara written with a capital inside its sentence after a determiner
// names a chamber of parliament or of an institution (La Cámara aprobó la
// ley: La Cambra va aprovar la llei; ambas Cámaras): cambra, cambres.  In
// small letters, a word of a tyre in its sentence tells the inner tube
// (TrReSenseBySentence: saque la cámara de la rueda: tregui la cambra de la
// roda).  NO elsewhere, where the camera of a phone or a label (Cámara
// trasera, Configuración de Cámara) takes the translation's càmera.
bool TrReCamara();

// tío, tía calling the one spoken to, between the opening of a sentence or
// a comma and a comma or a closing mark (¡Tío, qué fuerte!: Tio, quina
// passada!; Vale, tía.): tio, tia, tios, ties of the spoken language.  NO
// elsewhere, for the dictionary's oncle of the family (mi tío: el meu oncle).
bool TrReTio();

// atención heading a message (nothing but a mark or a line end before it)
// and before a colon: avís, the label of a warning (atención: el fichero no
// existe: avís: el fitxer no existeix); elsewhere NO, and the dictionary's
// atenció.
bool TrReAtencion();

// firme opening its sentence before an adverb, a preposition or a
// contraction is the courteous command of firmar, signi (Firme aquí: Signi
// aquí; Firme al final de la página: Signi al final de la pàgina); NO
// elsewhere, for the doubtful word's own choice (Firme el documento: Signi;
// una decisión firme: ferma).
bool TrReFirme();

// informe opening its sentence or after a comma, before a or al and the
// one told, an adverb between or not, is the courteous command of informar,
// informi (Informe a su médico: Informi el seu metge; si tiene dudas,
// informe inmediatamente al personal); NO elsewhere, for the dictionary's
// noun, the report (el informe; Informe final; Informe de errores).
bool TrReInforme();

// sal opening its sentence or an exclamation, or after a comma, before where
// to or how soon (de aquí, de casa, del coche, fuera, ya, ahora): the command
// of salir, surt, ix in the Valencian forms (Sal de aquí: Surt d'aquí; sal
// fuera: surt fora; ¡Sal de ahí!: Surt d'aquí!); NO elsewhere, for the
// dictionary's salt (sal y pimienta, sal al gusto, sal de mar, sal del
// Himalaya).
bool TrReSal();

// sé or sed opening its sentence or an exclamation, or after a comma, before
// an adjective of how one is told to be (bueno, amable, paciente), muy, más
// or tan between or not, singular after sé and plural after sed: the command
// of ser, sigues and sigueu (Sé bueno: Sigues bo; Por favor, sed pacientes:
// Si us plau, sigueu pacients); NO elsewhere, for the dictionary's saber and
// thirst (Sé poco; Sé inglés; Sed de justicia).
bool TrReSeImperative();

// predeterminado, predeterminada alone between brackets or at the head of
// a line, before a closing bracket, a colon or a comma: per defecte, the
// note of what holds when nothing is given ((predeterminado): (per
// defecte)); elsewhere NO, and the dictionary's predeterminat.
bool TrRePredeterminado();

// bueno: the interjection "bé" where it stands alone between marks or the
// ends of the text (Bueno, vale: Bé, val), else the adjective "bo" (es
// bueno: és bo; muy bueno: molt bo).  Always SI.
bool TrReBueno();

// fuera after a word that asks the subjunctive or a subject pronoun (que,
// si, aunque, yo, nada): the imperfect subjunctive of ser, "fos" (si fuera
// necesario: si fos necessari; no creo que fuera él: no crec que fos ell),
// or of ir before a or al, "anés" (le pidió que fuera a comprar pan: li va
// demanar que anés a comprar pa).  NO elsewhere and before de (espera
// fuera, fuera de casa), for the dictionary's adverb fora.
bool TrReFuera();

// Whether `pal` is one of the words (baja, bajas) that are read as a verb
// form where the dictionary also has a noun.  Changes nothing.
bool TrReTratarComoVb(std::string_view pal);

// A weekday after the article "el" that dates what a Catalan verb before
// it tells, the day named by a clause end or by the words after it (pasado,
// próximo, que viene, por la, a las), is written without the article:
// volveremos el lunes: tornarem dilluns; llegó el viernes por la tarde: va
// arribar divendres a la tarda.  After abans or després, "del" before the
// day is "de" (antes del viernes: abans de divendres), and after a partir
// the article goes (a partir del lunes: a partir de dilluns).  The cursor ends on
// the weekday.  NO elsewhere (el lunes es festivo, desde el lunes, todo el
// lunes), for the dictionary.
bool TrReLunesEtc();

}  // namespace zuntrad
