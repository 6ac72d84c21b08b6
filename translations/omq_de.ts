<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>I/O error %d</source>
        <translation>E/A-Fehler %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid date</source>
        <translation>„%s“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>„%s“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>The date of your birthday cannot be higher than the starting date!Please enter a new date!</source>
        <translation>Das Geburtsdatum darf nicht nach dem Startdatum liegen! Bitte geben Sie ein neues Datum ein!</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Derzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Es wird bereits gedruckt</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Zeile zu lang</translation>
    </message>
    <message>
        <source>&apos;%s&apos; has no picture type: end its name in .png, .svg or .pdf</source>
        <translation>„%s“ hat keinen Bildtyp: Der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384</source>
        <translation>„%s“ ist keine gültige Größe: Geben Sie Breite x Höhe an, etwa 414x184, von 21x1 bis 16384x16384</translation>
    </message>
    <message>
        <source>--export needs a chart file, or --name, --birth and --start</source>
        <translation>--export benötigt eine Diagrammdatei oder --name, --birth und --start</translation>
    </message>
    <message>
        <source>--export draws one chart: give one chart file, or --name, --birth and --start</source>
        <translation>--export zeichnet ein einziges Diagramm: Geben Sie eine Diagrammdatei an oder --name, --birth und --start</translation>
    </message>
    <message>
        <source>%s works only with --export</source>
        <translation>%s ist nur zusammen mit --export möglich</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size</source>
        <translation>Nicht genug Speicher für ein Bild dieser Größe</translation>
    </message>
    <message>
        <source>The days must lie within the years 1601 to 9999</source>
        <translation>Die Tage müssen in den Jahren 1601 bis 9999 liegen</translation>
    </message>
    <message>
        <source>The first day cannot be later than the last day</source>
        <translation>Der erste Tag darf nicht nach dem letzten Tag liegen</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>File locked by another program</source>
        <translation>Datei von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>--remind takes no chart files and no other options</source>
        <translation>--remind nimmt keine Diagrammdateien und keine weiteren Optionen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
</context>
<context>
    <name>Remind</name>
    <message>
        <source>triple critical day (physical, emotional and intellectual)</source>
        <translation>dreifach kritischer Tag (körperlich, seelisch und geistig)</translation>
    </message>
    <message>
        <source>double critical day (physical and emotional)</source>
        <translation>doppelt kritischer Tag (körperlich und seelisch)</translation>
    </message>
    <message>
        <source>double critical day (physical and intellectual)</source>
        <translation>doppelt kritischer Tag (körperlich und geistig)</translation>
    </message>
    <message>
        <source>double critical day (emotional and intellectual)</source>
        <translation>doppelt kritischer Tag (seelisch und geistig)</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>körperlich kritischer Tag</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>seelisch kritischer Tag</translation>
    </message>
    <message>
        <source>intellectual critical day</source>
        <translation>geistig kritischer Tag</translation>
    </message>
    <message>
        <source>Today, %1: %2</source>
        <translation>Heute, %1: %2</translation>
    </message>
    <message>
        <source>Tomorrow, %1: %2</source>
        <translation>Morgen, %1: %2</translation>
    </message>
    <message>
        <source>Biorhythm reminder for %1</source>
        <translation>Biorhythmus-Erinnerung für %1</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be sent: %1</source>
        <translation>Desktop-Benachrichtigungen können nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>no notification service is running</source>
        <translation>kein Benachrichtigungsdienst läuft</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Omnira Biorhyth 2.0</source>
        <translation>Über Omnira Biorhyth 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>.</source>
        <comment>the full stop that ends an error message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter your data</source>
        <translation>Ihre Daten eingeben</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>The date of your birthday:</source>
        <translation>Ihr Geburtsdatum:</translation>
    </message>
    <message>
        <source>Click on the Drop-Down list to get the Calendar !</source>
        <translation>Klicken Sie auf den Aufklapppfeil, um den Kalender zu öffnen!</translation>
    </message>
    <message>
        <source>Calculate from the date:</source>
        <translation>Berechnen ab dem Datum:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be found or read.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden oder kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>Blue:Physical.  Green:Emotional.   Violet:Intellectual.</source>
        <translation>Blau: Körperlich.  Grün: Seelisch.   Violett: Geistig.</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>Biorhythm of %1 from %2</source>
        <translation>Biorhythmus von %1 ab %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the chart to the clipboard as a picture</source>
        <translation>Das Diagramm als Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Das Diagramm als PNG-Bild, SVG-Zeichnung oder PDF-Dokument speichern</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Diagramm &amp;drucken…</translation>
    </message>
    <message>
        <source>Print this chart alone on one page</source>
        <translation>Nur dieses Diagramm auf einer Seite drucken</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>&amp;Values Under Pointer</source>
        <translation>&amp;Werte unter dem Zeiger</translation>
    </message>
    <message>
        <source>Mark the day under the pointer and show its date and values in the status bar</source>
        <translation>Den Tag unter dem Zeiger markieren und sein Datum und seine Werte in der Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Mark today with a line when it lies within the chart</source>
        <translation>Den heutigen Tag mit einer Linie markieren, wenn er im Diagramm liegt</translation>
    </message>
    <message>
        <source>C&amp;ritical Days</source>
        <translation>Kritische &amp;Tage</translation>
    </message>
    <message>
        <source>Mark on the axis the days on which a cycle crosses zero</source>
        <translation>Auf der Achse die Tage markieren, an denen ein Zyklus die Nulllinie kreuzt</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Mittelwert</translation>
    </message>
    <message>
        <source>Draw the mean of the three cycles as a fourth curve</source>
        <translation>Den Mittelwert der drei Zyklen als vierte Kurve zeichnen</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Colours</source>
        <translation>&amp;Farben für Farbenblinde</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart</source>
        <translation>Die Kurven in Farben zeichnen, die auch farbenblinde Augen unterscheiden</translation>
    </message>
    <message>
        <source>%1   Physical %2%   Emotional %3%   Intellectual %4%</source>
        <translation>%1   Körperlich %2%   Seelisch %3%   Geistig %4%</translation>
    </message>
    <message>
        <source>Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Heute, %1: Körperlich %2%, Seelisch %3%, Geistig %4%.</translation>
    </message>
    <message>
        <source>First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Erster Tag, %1: Körperlich %2%, Seelisch %3%, Geistig %4%.</translation>
    </message>
    <message>
        <source>Next critical days: Physical %1, Emotional %2, Intellectual %3.</source>
        <translation>Nächste kritische Tage: Körperlich %1, Seelisch %2, Geistig %3.</translation>
    </message>
    <message>
        <source>Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Übereinstimmung mit %1: Körperlich %2%, Seelisch %3%, Geistig %4%.</translation>
    </message>
    <message>
        <source>Co&amp;mpare With</source>
        <translation>&amp;Vergleichen mit</translation>
    </message>
    <message>
        <source>Draw the curves of another open chart over this one</source>
        <translation>Die Kurven eines anderen offenen Diagramms über dieses zeichnen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keinem</translation>
    </message>
    <message>
        <source>Show this chart alone</source>
        <translation>Dieses Diagramm allein anzeigen</translation>
    </message>
    <message>
        <source>Draw this chart&apos;s curves over yours and show how well the two match</source>
        <translation>Die Kurven dieses Diagramms über Ihre zeichnen und zeigen, wie gut die beiden übereinstimmen</translation>
    </message>
    <message>
        <source>Blue:Physical.  Orange:Emotional.   Purple:Intellectual.</source>
        <translation>Blau: Körperlich.  Orange: Seelisch.   Purpur: Geistig.</translation>
    </message>
    <message>
        <source>%1: %2% · %3% · %4%</source>
        <comment>name: physical, emotional, intellectual compatibility</comment>
        <translation>%1: %2% · %3% · %4%</translation>
    </message>
    <message>
        <source>Remi&amp;nd Me</source>
        <translation>E&amp;rinnere mich</translation>
    </message>
    <message>
        <source>At login, notify me when this chart file&apos;s person has a critical day today or tomorrow</source>
        <translation>Beim Anmelden benachrichtigen, wenn die Person dieser Diagrammdatei heute oder morgen einen kritischen Tag hat</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New|Show a new biorhythm</source>
        <translation>Neu|Einen neuen Biorhythmus anzeigen</translation>
    </message>
    <message>
        <source>Open|Open a biorhythm from a file</source>
        <translation>Öffnen|Einen Biorhythmus aus einer Datei öffnen</translation>
    </message>
    <message>
        <source>Save|Save to a file</source>
        <translation>Speichern|In einer Datei speichern</translation>
    </message>
    <message>
        <source>Print|Print a biorhythm</source>
        <translation>Drucken|Einen Biorhythmus drucken</translation>
    </message>
    <message>
        <source>About|About the Program</source>
        <translation>Info|Über das Programm</translation>
    </message>
    <message>
        <source>Help|Help me!!!!</source>
        <translation>Hilfe|Hilf mir!!!!</translation>
    </message>
    <message>
        <source>Exit|Exit the Omnira Biorhythm</source>
        <translation>Beenden|Omnira Biorhythm beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Befehle für Dateien</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Befehle für Fenster wie Untereinander und Überlappend</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new biorhythm</source>
        <translation>Einen neuen Biorhythmus erstellen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open an existing biorhythm</source>
        <translation>Einen vorhandenen Biorhythmus öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current biorhythm</source>
        <translation>Den aktuellen Biorhythmus speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation>Das aktive Fenster drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exits the Program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Fenster ohne Überlappung anordnen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Fenstersymbole am unteren Rand des Hauptfensters anordnen</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Alle minimieren</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>OMQFiles(*.omq)|*.omq</source>
        <translation>OMQ-Dateien (*.omq)|*.omq</translation>
    </message>
    <message>
        <source>OMQFiles (*.omq)|*.omq</source>
        <translation>OMQ-Dateien (*.omq)|*.omq</translation>
    </message>
</context>
<context>
    <name>TPreferences</name>
    <message>
        <source>Settings not read: %1</source>
        <translation>Einstellungen nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Einstellungen nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Reminders at login not set up: %1</source>
        <translation>Erinnerungen beim Anmelden nicht eingerichtet: %1</translation>
    </message>
    <message>
        <source>Reminders at login not turned off: %1</source>
        <translation>Erinnerungen beim Anmelden nicht abgeschaltet: %1</translation>
    </message>
</context>
</TS>
