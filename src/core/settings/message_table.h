#pragma once
// The run-time texts of the program, addressed by a zero-based index.
#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tombolix {

// The lines the program addresses, by meaning; the value is the line's index, which a message file keeps.
enum class Msg : std::size_t {
    NoGuarantee = 2,             // "Keine Gewähr für die Richtigkeit der Zahlen!": after each request
    FrequencyTitle = 6,          // "Zahlenverteilung"
    DrawsLabel = 7,              // "Ziehungen : "
    CrossSumLabel = 8,           // "Quersumme: "
    EuroFrequencyTitle = 9,
    SearchStopPrompt = 10,       // "Bei wievielen Zahlen Übereinstellung stoppen?": the tip search's input box
    SearchStopCaption = 11,      // "Tipp-Test"
    SearchHitAt = 12,            // "Ein Treffer am  ", then the draw's date
    SearchHitContinue = 13,      // " gefunden. Weiter?"; also the question's caption
    PairsFound = 15,
    TriplesFound = 16,
    ReadDrawsFirst = 17,
    CrossSumTitle = 18,          // "Quersummenverteilung"
    QuadsFound = 19,
    Stop = 20,                   // "Stoppen": the calculate button while a run is active
    PairsStep = 21,              // progress texts of the pool
    TriplesStep = 22,
    QuadsStep = 23,
    FrequencyStep = 24,
    OverdueStep = 25,
    NeighboursStep = 26,
    CalculationStarts = 27,
    Tip = 28,                    // "Tipp", in the candidate texts and the printed tip lines
    BudgetExhausted = 29,        // closing texts of a run
    TipsCalculated = 30,
    PrintoutTitle = 32,          // "Varnholts Zavez-Tipp für ", followed by the date of the next draw
    EuroNumber = 33,             // "Eurozahl", in the printed tip lines
    OverdueTitle = 34,
    LuckyNumberCaption = 35,
    LuckyNumberPrompt = 36,
    LuckyNumber = 37,
    LuckyNumberSet = 38,
    TipFrequencyTitle = 39,
    SettingsAnalysisAsk = 40,    // "Soll die Analyse der Einstellungen jetzt ab dem ", the date, then 41
    SettingsAnalysisAskEnd = 41,
    SettingsAnalysisCaption = 42,
    SettingsAnalysisTitle = 43,  // "Aktuelle Einstellung brachten": first line of the settings analysis' Test.txt
    WithoutEuroNumbers = 44,     // "Anzahl ohne Eurozahlen", its table heading
    RowsSuffix = 45,             // "Reihen", after the number of rows in its last line
    LuckyNumberError = 46,       // "Fehler bei Eingabe der Zufallszahl": the analysis failed
    NumberChoiceTitle = 50,
    EditTip = 51,
    RandomPick = 52,
    RandomPickStop = 53,
    EuroOverdueTitle = 54,
    DatabaseAnalysisAsk = 55,    // "Soll die Analyse der Datenbank jetzt ab dem", the date, then 56
    DatabaseAnalysisAskEnd = 56,
    DatabaseAnalysisCaption = 57,
    DatabaseStopTitle = 58,      // the database analysis: input box of the stop value
    DatabaseStopPrompt = 59,
    DatabaseHitFound = 60,       // "Ein Treffer gefunden am", then " :", two blanks and the date
    DatabaseContinue = 61,       // "Weiter?"
    DatabaseHitCaption = 62,     // "Ziehung gefunden"
    DatabaseReportTitle = 63,    // first table of Test.txt: hits of each draw against the earlier ones
    DatabaseNextTitle = 64,      // second table: hits against the next draw
    CopyTipsQuestion = 65,       // switching to the list view
    CopyTipsCaption = 66,
    ClearListQuestion = 67,
    ClearListCaption = 68,
    // The program's own texts follow, from 69 on: every text a window shows that no control carries.
    // "Die Ziehungsdatei %1 ist beschädigt: %2 Bytes am Ende ergeben keine ganze Ziehung und werden nicht gelesen."
    DrawFileStrayBytes = 69,
    // "Die Ziehungsdatei %1 ist beschädigt: %2 Ziehungen haben kein gültiges Datum; statt ihres Datums stehen
    // Fragezeichen."
    DrawFileUndated = 70,
    TipSaveCaption = 71,  // "Tipp speichern"
    TipLoadCaption = 72,  // "Tipp laden"
    TipFileFilter = 73,  // "Tippdatei (*.vlt)"
    ReloadListCaption = 74,  // "Neu laden?"
    ReloadListQuestion = 75,  // "Soll die Liste jetzt neu geladen werden?"
    DeleteTipsCaption = 76,  // "Löschen"
    DeleteTipsQuestion = 77,  // "Alle Tipps löschen?"
    ImportCaption = 78,  // "Ziehungen importieren"
    ImportFilter = 79,  // "Ziehungslisten (*.csv *.txt);;Alle Dateien (*)"
    Loading = 80,  // "Laden"
    CartDialogCaption = 81,  // "Übergabe des Tippscheins direkt an Lottohelden"
    InstallFillerCaption = 82,  // "Tastler jetzt installieren?"
    InstallFillerQuestion = 83,  // "Varnholts Tastler installieren?"
    // "Der Pfad des Tastlers oder ein Parameter ist länger als %1 Zeichen. Der Tastler wird nicht gestartet."
    HandoverArgumentTooLong = 84,
    TemplateCaption = 85,  // "Vorlage"
    TemplateQuestion = 86,  // "Neue Vorlage verfügbar – übernehmen?"
    ScriptOpenCaption = 87,  // "Click-Script öffnen"
    ScriptFilter = 88,  // "Varnholts Click Script (*.vks)"
    CartCaption = 89,  // "Warenkorb"
    // "Der %1. Warenkorb wird nicht geöffnet: seine Adresse wäre %2 Zeichen lang, erlaubt sind höchstens %3. Prüfen Sie
    // die Tipps."
    CartAddressTooLong = 90,
    CheckCart = 91,  // "Überprüfen Sie den Tipp im Warenkorb!!!"
    NoTipsToEvaluate = 92,  // "Keine Tipps zum Auswerten: die erste Tippreihe ist leer."
    ChartPrimes = 93,  // "Primzahlen"
    ChartNumbers = 94,  // "Zahlen"
    ChartSaveAction = 95,  // "Als Bild speichern …"
    ChartSaveCaption = 96,  // "Diagramm speichern"
    ChartFilter = 97,  // "PNG-Bild (*.png)"
    ChartSaveFailed = 98,  // "Das Bild konnte nicht gespeichert werden: %1"
    ChartCopyAction = 99,  // "In die Zwischenablage kopieren"
    SettingsReset = 100,  // "Diese gespeicherten Einstellungen waren nicht lesbar und wurden zurückgesetzt: %1"
    // "Die gespeicherten Einstellungen konnten nicht gelesen werden (%1). Es gelten die Voreinstellungen; die Datei
    // wird beim Beenden nicht überschrieben."
    SettingsUnreadable = 101,
    // "Ein anderes Programm arbeitet bereits mit dem Ordner %1. Änderungen an der Ziehungsdatei werden nacheinander
    // gespeichert; die Tipp-Liste speichert das Fenster, das zuletzt geschlossen wird."
    FolderShared = 102,
    SaveListCaption = 103,  // "Speichern"
    SaveListQuestion = 104,  // "Tipp-Liste speichern?"
    WinningsCaption = 105,  // "Auswertung und Gewinnberechnung"
    NumberListFilter = 106,  // "Werteliste (*.vlw)"
    NumberListSaveCaption = 107,  // "Liste speichern"
    NumberListLoadCaption = 108,  // "Liste laden"
    PrinterFailed = 109,  // "Der Drucker konnte nicht geöffnet werden."
    EntryOutOfRange = 110,  // "Die Zahlen müssen zwischen 1 und 50 liegen, die Eurozahlen zwischen 1 und %1."
    EntryRepeatedNumber = 111,  // "Jede Hauptzahl darf in einer Ziehung nur einmal vorkommen."
    EntrySameEuros = 112,  // "Die beiden Eurozahlen müssen verschieden sein."
    ImportSummary = 113,  // "%1 übernommen, %2 schon vorhanden, %3 abgewiesen"
    ImportLine = 114,  // "Zeile %1: %2"
    ImportStoredOtherwise = 115,  // "%1 ist mit %2 gespeichert, die Datei hat %3"
    ImportRepeatedDay = 116,  // "%1 steht schon in Zeile %2 mit %3, hier %4"
    ImportTooLarge = 117,  // "die Datei ist größer als %1 MB"
    ImportMainSlot = 118,  // "Zahl %1"
    ImportEuroSlot = 119,  // "Eurozahl %1"
    ImportDateMissing = 120,  // "Datum fehlt"
    ImportNoDate = 121,  // "„%1“ ist kein Datum"
    ImportNoSuchDate = 122,  // "Datum %1 gibt es nicht"
    ImportBeforeFirstDraw = 123,  // "Datum %1 liegt vor der ersten Ziehung am %2"
    ImportFieldMissing = 124,  // "%1 fehlt"
    ImportNoNumber = 125,  // "%1 „%2“ ist keine Zahl"
    ImportMainRange = 126,  // "%1 ist %2, erlaubt sind 1 bis 50"
    ImportTwice = 127,  // "Zahl %1 kommt zweimal vor"
    ImportEuroRange = 128,  // "%1 ist %2, am %3 gab es nur 1 bis %4"
    ImportSameEuros = 129,  // "beide Eurozahlen sind %1"
    StakeUnknown = 130,  // "Spieleinsatz: noch nicht verfügbar!"
    Stake = 131,  // "Spieleinsatz: %1 EUR"
    QuoteFailed = 132,  // "Fehlgeschlagen: %1 %2"
    QuoteReceived = 133,  // "%1 Bytes empfangen"
    QuoteNotLoaded = 134,  // "konnte Quote nicht laden"
    QuoteWithoutGuarantee = 135,  // "Angabe ohne Gewähr"
    QuoteLoaded = 136,  // "Quote für den %1 geladen"
    NotAFloat = 137,  // "'%1' ist kein gültiger Gleitkommawert."
    NotAnInteger = 138,  // "'%1' ist keine gültige ganze Zahl."
    WeightTooLarge = 139,  // "Das Gewicht %1 der Zahl %2 ist zu groß (höchstens %3)."
    ServerMissing = 140,  // "Kein Ziehungsserver eingetragen. %1"
    ServerNotHttp = 141,  // "Der Ziehungsserver „%1“ ist keine http- oder https-Adresse. %2"
    ServerInvalid = 142,  // "Der Ziehungsserver „%1“ ist keine gültige Adresse. %2"
    // "Bitte auf der Seite „Internet-Optionen“ im Feld „Ziehungsserver:“ den Server eintragen, von dem die Ziehungen
    // und Quoten geladen werden."
    ServerFieldHint = 143,
    TicketDrawnSuper6 = 144,  // "LosNr. wurde am %1 bei der Super 6 gezogen"
    TicketDrawnSpiel77 = 145,  // "LosNr. wurde am %1 im Spiel 77 gezogen"
    TicketNeverDrawn = 146,  // "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"
    DrawFileUnreadable = 147,  // "Die Ziehungsdatei ist nicht lesbar: %1"
    DrawFileCannotOpen = 148,  // "Die Ziehungsdatei %1 kann nicht geöffnet werden: %2"
    DrawFileCannotWrite = 149,  // "Die Ziehungsdatei %1 kann nicht geschrieben werden: %2"
    DrawFileCannotCheck = 150,  // "Die Ziehungsdatei %1 kann nicht geprüft werden: %2"
    OldDrawFileCannotCheck = 151,  // "Die alte Ziehungsdatei %1 kann nicht geprüft werden: %2"
    DrawFileCannotReplace = 152,  // "Die Ziehungsdatei %1 kann nicht ersetzt werden: %2"
    FileUnreadable = 153,  // "Die Datei ist nicht lesbar: %1"
    FileUnwritable = 154,  // "Die Datei kann nicht geschrieben werden: %1"
    IsAFolder = 155,  // "ist ein Ordner, keine Datei"
    NotARegularFile = 156,  // "ist keine gewöhnliche Datei"
    ReadFailed = 157,  // "Lesefehler: %1"
    FileTooLarge = 158,  // "ist größer als %1; keine Datei dieser Art ist so groß"
    FolderCannotLock = 159,  // "Der Ordner %1 kann nicht gesperrt werden: %2"
    FolderBusy = 160,  // "Ein anderes Programm arbeitet mit dem Ordner %1; versuchen Sie es erneut, wenn es fertig ist"
    FolderCannotCreate = 161,  // "Der Ordner %1 kann nicht angelegt werden: %2"
    AnswerTooLarge = 162,  // "Antwort zu groß (mehr als %1 MB), nicht gelesen"
    Aborted = 163,  // "Abgebrochen"
    TimedOut = 164,  // "Zeitüberschreitung: 5 s ohne Antwort"
    NoSuchFile = 165,  // "Datei oder Ordner nicht gefunden"
    AccessDenied = 166,  // "Zugriff verweigert"
    NotPermitted = 167,  // "Vorgang nicht erlaubt"
    ReadOnlyFileSystem = 168,  // "Das Dateisystem ist schreibgeschützt"
    NoSpace = 169,  // "Kein Platz mehr auf dem Datenträger"
    QuotaExceeded = 170,  // "Speicherkontingent überschritten"
    IsADirectory = 171,  // "Ist ein Ordner"
    NotADirectory = 172,  // "Ist kein Ordner"
    AlreadyExists = 173,  // "Die Datei gibt es schon"
    Busy = 174,  // "Gerät oder Datei ist belegt"
    NameTooLong = 175,  // "Der Name ist zu lang"
    TooManyLinks = 176,  // "Zu viele Ebenen symbolischer Verknüpfungen"
    InputOutputError = 177,  // "Ein-/Ausgabefehler"
    TooManyOpenFiles = 178,  // "Zu viele offene Dateien"
    SystemError = 179,  // "Systemfehler %1"
    // The first start with an empty history: the question and its three answers.
    HistoryCaption = 180,   // "Ziehungshistorie"
    HistoryQuestion = 181,  // "Die Ziehungsdatei enthält noch keine Ziehungen. Womit möchten Sie beginnen?"
    HistoryImport = 182,    // "Ziehungen aus einer Datei importieren …"
    HistoryDemo = 183,      // "Beispiel-Ziehungen laden (erfunden, keine echten Ergebnisse)"
    HistoryEmpty = 184,     // "Leer beginnen"
    DemoLoaded = 185,       // "%1 Beispiel-Ziehungen geladen: erfunden, keine echten Ergebnisse"
    // A Euro number its draw's era did not have, and the eras by their days.
    EuroOutsideEra = 186,   // "Am %1 gab es nur die Eurozahlen 1 bis %2 (%3)."
    EraOfEight = 187,       // "bis 09.10.2014"
    EraOfTen = 188,         // "vom 10.10.2014 bis 24.03.2022"
    EraOfTwelve = 189,      // "seit 25.03.2022"
    // The import's further reasons, and a file the program must not replace.
    ImportNoDrawDayFridays = 190,  // "Datum %1 ist kein Ziehungstag; bis 24.03.2022 wurde nur freitags gezogen"
    ImportNoDrawDayTwice = 191,  // "Datum %1 ist kein Ziehungstag; seit 25.03.2022 wird dienstags und freitags gezogen"
    ImportAfterToday = 192,  // "Datum %1 liegt nach dem heutigen Tag (%2)"
    ImportLineTooLong = 193,  // "länger als %1 Bytes, keine Ziehung"
    ImportSummaryUnlisted = 194,  // "%1 übernommen, %2 schon vorhanden, %3 abgewiesen, davon %4 nicht einzeln aufgeführt"
    ImportNoDraw = 195,  // "Die Datei %1 enthält keine lesbare Ziehung"
    // Downloads that are complete or failed, and the update that stores only what it is sure of.
    HttpCutOff = 196,  // "abgebrochen nach %1 von %2 Bytes"
    HttpCutOffUnknownLength = 197,  // "Verbindung nach %1 Bytes abgebrochen"
    HttpNotSuccessful = 198,  // "Der Server antwortet „%1“"
    HttpTooManyRedirects = 199,  // "mehr als %1 Weiterleitungen"
    HttpInsecureRedirect = 200,  // "Weiterleitung von https auf http abgelehnt"
    HttpRefused = 201,  // "Verbindung abgelehnt"
    HttpHostNotFound = 202,  // "Server nicht gefunden"
    HttpTooSlow = 203,  // "Zeitüberschreitung: nach %1 s keine vollständige Antwort"
    UpdateDateFailed = 204,  // "%1: %2. Nichts gespeichert; die nächste Aktualisierung fragt wieder nach diesem Tag."
    UpdateAmbiguous = 205,  // "%1: der Server nennt mehr als eine Ziehung (%2 und %3); nichts gespeichert"
    UpdateUnreadable = 206,  // "%1: die Antwort ist keine Ziehung; nichts gespeichert"
    UpdateStoredOtherwise = 207,  // "%1 ist mit %2 gespeichert, der Server nennt %3; nichts gespeichert"
    UpdateBusy = 208,  // "Die Ziehungen dieses Ordners werden schon von einem anderen Programm aktualisiert; bitte warten, bis es fertig ist."
    UpdateOverallLimit = 209,  // "Die Aktualisierung wurde nach %1 Minuten beendet; die übrigen Tage fragt die nächste."
    DrawOutOfOrder = 210,  // "Die Ziehung vom %1 würde die Datumsfolge der Ziehungsdatei brechen (nach %2); nichts gespeichert"
    DrawDateRepeated = 211,  // "Die Ziehung vom %1 steht schon in der Ziehungsdatei; nichts gespeichert"
    ResultsDisagree = 212,  // "Die Ergebnisdatei weicht von den gespeicherten Ziehungen ab; nichts gespeichert:"
    ResultsLoading = 213,  // "Ergebnisdatei: %1 KB geladen"
    ResultsNoDraw = 214,  // "Die Ergebnisdatei enthält keine lesbare Ziehung; nichts gespeichert"
    TextShortened = 215,  // "… gekürzt: %1 Zeilen, %2 Bytes (vollständig unter „Details“)"
    UpdateDrawRefused = 216,  // "%1: %2; nichts gespeichert"
    ResultsStored = 217,  // "Ergebnisdatei: %1"
    ResultsFieldHint = 218,  // "Die Adresse gehört auf der Seite „Internet-Optionen“ in das Feld „Ergebnisdatei:“ (http:// oder https://)."
    CloseNotSaved = 219,  // "Beim Beenden konnte nicht alles gespeichert werden; die Dateien stehen so, wie sie vorher waren:"
    ReadOnlyFile = 220,  // "ist schreibgeschützt und wird nicht ersetzt"
    HttpMalformed = 221,  // "keine gültige HTTP-Antwort (%1)"
    HttpSecureFailed = 222,  // "sichere Verbindung fehlgeschlagen: %1"
    LockedRowNotANumber = 223,  // "Tippreihe %1 ist gesperrt, aber ihr Feld %2 hält keine Zahl: %3 Bitte die Reihe ausfüllen oder entsperren."
    TipFileIntoListQuestion = 224,  // "Die Tippliste hält schon %1 Tipps. Was soll mit den %2 Tipps der Datei „%3“ geschehen?"
    TipFileReplaceList = 225,  // "Liste ersetzen"
    TipFileAppendToList = 226,  // "An die Liste anhängen"
    TipFileCancel = 227,  // "Abbrechen"
    ScriptPathRefused = 228,  // "Das Click-Script kann die Tippdatei „%1“ nicht nennen: %2"
    PathHasControlCharacter = 229,  // "ihr Pfad enthält einen Zeilenumbruch oder ein anderes Steuerzeichen."
    PathCharacterNotInScript = 230,  // "das Zeichen „%1“ gibt es in Windows-1252, der Zeichentabelle des Click-Scripts, nicht."
    PathNotText = 231,  // "ihr Pfad ist kein gültiger UTF-8-Text."
    CloseListNotSaved = 232,  // "Die Tippliste mit %1 Tipps konnte nicht gespeichert werden: %2"
    CloseListQuestion = 233,  // "Was soll geschehen? Ohne Speichern geht die Liste verloren."
    CloseRetry = 234,  // "Erneut versuchen"
    CloseSaveElsewhere = 235,  // "Woanders speichern …"
    CloseWithoutSaving = 236,  // "Ohne Speichern beenden"
    DateBeforeFirst = 237,  // "Das Datum %1 liegt vor dem %2, dem ersten möglichen Tag; es bleibt beim %3."
    DatabaseAnalysisTested = 238,  // "Datenbank-Analyse: die Ziehungen vom %1 bis %2 als Tipp geprüft; die letzte steht in Reihe 1."
    // A hand-over to the shopping cart refused before anything opens: the tip or setting and what is wrong.
    CartRowRefused = 239,  // "Tippreihe %1 ist kein gültiger Tipp: %2. Es wird kein Warenkorb geöffnet."
    CartLineRefused = 240,  // "Zeile %1 der Tippliste ist kein gültiger Tipp: %2. Es wird kein Warenkorb geöffnet."
    CartFurtherLinesRefused = 241,  // "Weitere ungültige Zeilen: %1."
    CartLineNotATip = 242,  // "keine fünf Zahlen und zwei Eurozahlen, durch Tabulatoren getrennt"
    CartEuroRange = 243,  // "%1 ist %2, erlaubt sind 1 bis %3"
    CartHostInvalid = 244,  // "Die Einstellung %1 „%2“ ist kein Rechnername. Es wird kein Warenkorb geöffnet."
    // A language chosen in the menu whose files are not all there: its name, the files, the folders.
    LanguageMissing = 245,  // "Die Sprache „%1“ kann nicht geladen werden: im Ordner „land“ fehlt %2 (gesucht in %3). Es bleibt bei der bisherigen Sprache."
    // The view of a report or list the program wrote: where it is, saving a copy elsewhere.
    ReportFile = 246,  // "Gespeichert in %1"
    ReportSaveCaption = 247,  // "Kopie speichern"
    ReportSaveFailed = 248,  // "%1 konnte nicht gespeichert werden: %2"
    // The short weekday names a draw's date is shown with, Sunday first: "So" … "Sa".
    WeekdaySunday = 249,
    WeekdaySaturday = 255,
    // The hand-over when the chosen click-script template is not there.
    ScriptTemplateMissing = 256,  // "Die Script-Vorlage „%1“ gibt es nicht. … Vorlagen liegen in %3."
    // The label of the progress of a long print on paper.
    Printing = 257,  // "Drucken …"
    // A file or address the desktop has no program for.
    OpenFailed = 258,  // "„%1“ konnte nicht geöffnet werden: …"
    // What random tips would have won on the same draws, and the chance of doing at least as well.
    ChanceWinning = 259,  // "Zufällige Tipps hätten auf diesen Ziehungen im Mittel %1-mal gewonnen, …"
    DecimalSeparator = 260,  // ","
    // The frequency chart against chance: its legend and the chi-square test in words.
    ChanceExpected = 261,  // "Erwartung bei Zufall"
    ChanceBand = 262,  // "95-%-Bereich bei Zufall"
    ChanceChiSquare = 263,  // "χ² = %1 bei %2 Freiheitsgraden, p = %3: …"
    // The database analysis against chance: three or more numbers in common with the following draw.
    ChanceFollowing = 264,  // "Zufällige Ziehungen hätten mit der jeweils folgenden im Mittel %1-mal …"
    // The tip search against chance: how often random tips reach the stop value on the same draws.
    ChanceSearch = 265,  // "Zufällige Tipps hätten auf diesen Ziehungen im Mittel %1-mal den Stoppwert erreicht, …"
    // An evaluation against one draw (the slate, the tip list) against as many random tips.
    ChanceWinningDraw = 266,  // "So viele zufällige Tipps hätten gegen diese Ziehung im Mittel %1-mal gewonnen, …"
    // The pairs, triples and quadruples charts against chance: how often each single group comes.
    ChanceGroup = 267,  // "Bei Zufall käme jede einzelne dieser Gruppen im Mittel %1-mal vor."
    // The wheel dialog's title.
    WheelCaption = 268,  // "Reduziertes System"
    // What the grids hold, and what a wheel needs.
    WheelChosen = 269,  // "%1 Zahlen gewählt (6 bis 25), %2 Eurozahlen (mindestens 2)"
    // The chosen guarantee in words: %1 hits when %2 of the drawn numbers are among the chosen.
    WheelGuaranteeText = 270,  // "Sind %2 der 5 gezogenen Zahlen unter Ihren Zahlen, hat  …"
    // Tickets and their price.
    WheelSize = 271,  // "%1 Tipps, Einsatz %2"
    // While the build runs.
    WheelSearching = 272,  // "Suche läuft … bisher %1 Tipps"
    // The proof of the wheel shown.
    WheelProven = 273,  // "Geprüft: alle %1 Möglichkeiten, %2 Ihrer Zahlen zu zieh …"
    // The wheel has as few tickets as any can.
    WheelSmallest = 274,  // "Weniger Tipps sind nicht möglich."
    // A build the user stopped.
    WheelStopped = 275,  // "Gestoppt: das kleinste bis dahin gefundene System."
    // The outcome table's headers.
    WheelColumnDrawn = 276,  // "Gezogen unter Ihren Zahlen"
    WheelColumnGuaranteed = 277,  // "Mindestens"
    WheelColumnHits = 278,  // "%1 Richtige"
    WheelColumnShare = 279,  // "Anteil der Ziehungen"
    WheelRowDrawn = 280,  // "%1 von 5"
    // A wheel's tickets into a tip list that holds tips.
    WheelIntoListQuestion = 281,  // "Die Tippliste hält schon %1 Tipps. Was soll mit den %2  …"
    // A guarantee in the dialog's list.
    WheelGuaranteeItem = 282,  // "%1 bei %2"
    // What a click script's "[MELDUNGFERTIG]" becomes: the form filler shows it when the tips are filled in.
    ClickScriptReady = 283,  // "Bitte prüfen Sie die Zahlen, dann können Sie spielen."
    // An amount of money: %1 is the amount with the language's decimal separator ("8,25 €", "€8.25").
    MoneyAmount = 284,  // "%1 €"
    CalculationStopped = 285,  // "Berechnung gestoppt: %1 von %2 Tipps berechnet"
    TipFileOntoSlateQuestion = 286,  // "Der Tippschein hält schon %1 Tipps. Sollen sie durch die %2  …"
    WheelOntoSlateQuestion = 287,  // "Der Tippschein hält schon %1 Tipps. Sollen sie durch die %2  …"
    TipFileReplaceSlate = 288,  // "Tippschein ersetzen"
    CartCarts = 289,  // "%1 Tipps in %2 Warenkörben: sie öffnen sich nacheinander im  …"
    CartStopped = 290,  // "Übergabe angehalten: %1 von %2 Warenkörben geöffnet."
    ChanceMethodCorrected = 291,  // "Die Zahlen einer Ziehung werden ohne Zurücklegen gezogen; χ² …"
    ChanceMethodSimulated = 292,  // "Für das χ²-Gesetz sind es zu wenige Ziehungen: p kommt aus % …"
    // What one tip returns on average at the winnings window's quotes.
    ExpectedReturn = 293,  // "Bei diesen Quoten bringt ein Tipp für %2 im Mittel %1 zurück …"
    ExpectedReturnUnknown = 294,  // "Ohne Quote, nicht mitgerechnet: Klasse %1."
    // An update that found nothing new: the newest stored draw's date.
    UpdateUpToDate = 295,  // "Auf dem neuesten Stand, letzte Ziehung %1"
    // What the command line says about the folder and the files it works on, in the run's language.
    ProgramFolderUnreachable = 296,  // "Der Programmordner %1 ist nicht erreichbar: %2"
    DrawFileExists = 297,  // "Die Ziehungsdatei %1 gibt es schon; es wurde nichts geschrieben."
    DrawFileWithoutDraws = 298,  // "Die Ziehungsdatei %1 enthält keine Ziehung."
    QuoteAnswerWithoutQuotes = 299,  // "Die Antwort des Quotenservers enthält keine Quoten (kein Semikolon)."
    CartCost = 300,  // "Kosten: %1"
    FairnessTitle = 301,  // "Sind die Ziehungen zufällig?"
    FairnessMainFrequency = 302,  // "Häufigkeit der Zahlen"
    FairnessEuroFrequency = 303,  // "Häufigkeit der Eurozahlen"
    FairnessPairs = 304,  // "Paare von Zahlen"
    FairnessGaps = 305,  // "Abstände zwischen den Ziehungen einer Zahl"
    FairnessRepeats = 306,  // "Zahlen aus der Ziehung davor"
    FairnessSumRuns = 307,  // "Summen über und unter dem Median (Folgen)"
    FairnessNoSign = 308,  // "Kein Anzeichen, dass die Ziehungen anders als zufällig sind  …"
    FairnessSign = 309,  // "Ein Anzeichen, dass die Ziehungen nicht zufällig sind: %1 (b …"
    FairnessStrongSign = 310,  // "Ein starkes Anzeichen, dass die Ziehungen nicht zufällig sin …"
    FairnessTooFew = 311,  // "Zu wenige Ziehungen für einen Test."
    FairnessColumnTest = 312,  // "Prüfung"
    FairnessColumnStatistic = 313,  // "Prüfgröße"
    FairnessColumnDof = 314,  // "Freiheitsgrade"
    FairnessColumnP = 315,  // "p"
    FairnessColumnAdjusted = 316,  // "p nach Holm"
    FairnessDraws = 317,  // "%1 Ziehungen vom %2 bis zum %3"
    FairnessSimulated = 318,  // "p aus %1 simulierten fairen Ziehungsreihen derselben Länge u …"
    FairnessExact = 319,  // "p aus dem exakten Gesetz, zweiseitig"
    FairnessChiSquare = 320,  // "p aus dem χ²-Gesetz"
    FairnessClose = 321,  // "Schließen"
};

class MessageTable {
public:
    // Holds the built-in German texts.
    MessageTable();

    // Line index, or empty text beyond the end of the table.
    const std::string& text(std::size_t index) const;
    const std::string& text(Msg id) const { return text(static_cast<std::size_t>(id)); }
    std::size_t size() const { return lines_.size(); }

    // Replaces the whole table; every line is cut at 4096 characters.
    void replace(std::vector<std::string> lines);
    // Replaces the table with the lines of a message file (any encoding readTextLines accepts); the lines a
    // file older than the program lacks keep the built-in texts.
    // Throws std::runtime_error if the file cannot be read; the table stays as it was then.
    void load(const std::filesystem::path& messageFile);
    void resetToDefaults();

    // The built-in texts, German throughout: they are also the shipped German message file's lines.
    static const std::vector<std::string>& defaults();

private:
    std::vector<std::string> lines_;
};

// The short weekday names of the table's language, Sunday first.
std::array<std::string, 7> weekdayNames(const MessageTable& messages);

// A message file's lines, followed by the built-in texts of the messages it does not have yet.
std::vector<std::string> withDefaultsAfter(std::vector<std::string> lines);

// The table the program's texts come from wherever they are made: the window's table while a window runs
// (so the language chosen there reaches texts made in the core too), the built-in German one otherwise.
const MessageTable& currentMessages();
// Makes `table` the current one; nullptr goes back to the built-in table. The caller keeps it alive.
void setCurrentMessages(const MessageTable* table);
// A text of the current table with %1, %2, … (up to %9) replaced by the arguments.
std::string message(Msg id, std::initializer_list<std::string_view> arguments = {});
// The same for any text: what a message file holds for a line with placeholders. A number put in before a
// blank and a unit ("%3 %", "%1 MB") keeps its unit on the same line: the blank becomes a non-breaking one.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

// Between a number and its unit wherever the program puts them together ("8,25 €"), so no line parts them.
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

// The system's reason for an error number as a text of the current table: strerror speaks English only.
std::string systemReason(int error);
// The same for an error code; a code of another category keeps the category's own text.
std::string systemReason(const std::error_code& error);

}  // namespace tombolix
