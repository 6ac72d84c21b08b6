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
    <message>
        <source>&apos;%s&apos; is not a valid number of months: give a whole number from 1 to 1200</source>
        <translation>„%s“ ist keine gültige Anzahl von Monaten: Geben Sie eine ganze Zahl von 1 bis 1200 an</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59</source>
        <translation>„%s“ ist keine gültige Uhrzeit: Geben Sie Stunden und Minuten als HH:MM an, von 00:00 bis 23:59</translation>
    </message>
    <message>
        <source>--calendar needs a chart file, or --name and --birth</source>
        <translation>--calendar braucht eine Diagrammdatei oder --name und --birth</translation>
    </message>
    <message>
        <source>--calendar covers one chart: give one chart file, or --name and --birth with an optional --start</source>
        <translation>--calendar gilt für ein Diagramm: Geben Sie eine Diagrammdatei an oder --name und --birth mit einem wahlweisen --start</translation>
    </message>
    <message>
        <source>%s works only with --calendar</source>
        <translation>%s wirkt nur zusammen mit --calendar</translation>
    </message>
    <message>
        <source>--export and --calendar cannot be given together</source>
        <translation>--export und --calendar können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas</source>
        <translation>&apos;%s&apos; ist kein Zyklus: geben Sie einen oder mehrere von physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery und wisdom an, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a span: give 7, 14, 30, 60, 90, 180 or 365 days</source>
        <translation>&apos;%s&apos; ist keine Spanne: geben Sie 7, 14, 30, 60, 90, 180 oder 365 Tage an</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid scale: give a number from 1 to 4, such as 2 or 1.5</source>
        <translation>„%s“ ist kein gültiger Maßstab: Geben Sie eine Zahl von 1 bis 4 an, etwa 2 oder 1.5</translation>
    </message>
    <message>
        <source>At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side</source>
        <translation>In diesem Maßstab hätte das Bild %s Pixel: Geben Sie eine kleinere Größe oder einen kleineren Maßstab an, höchstens 16384 Pixel je Seite</translation>
    </message>
    <message>
        <source>--scale works only with a .png picture</source>
        <translation>--scale ist nur bei einem .png-Bild möglich</translation>
    </message>
    <message>
        <source>&apos;%s&apos; cannot be loaded: printing and SVG pictures need it</source>
        <translation>„%s“ kann nicht geladen werden: Drucken und SVG-Bilder brauchen es</translation>
    </message>
</context>
<context>
    <name>Planning</name>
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
        <source>Critical day</source>
        <translation>Kritischer Tag</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Doppelt kritischer Tag</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Dreifach kritischer Tag</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>All three high</source>
        <translation>Alle drei hoch</translation>
    </message>
    <message>
        <source>All three low</source>
        <translation>Alle drei tief</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of cycles</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a cycle&apos;s value in percent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Physical %1, Emotional %2, Intellectual %3</source>
        <translation>Körperlich %1, Seelisch %2, Geistig %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an event, then the cycles it names</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a person, then an event</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Biorhythm</source>
        <translation>Biorhythmus</translation>
    </message>
    <message>
        <source>&amp;Upcoming Days…</source>
        <translation>&amp;Anstehende Tage…</translation>
    </message>
    <message>
        <source>List the critical days, peaks and lows of the months ahead</source>
        <translation>Die kritischen Tage, Hochs und Tiefs der kommenden Monate auflisten</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>Ka&amp;lender exportieren…</translation>
    </message>
    <message>
        <source>Save the events of the months ahead as an iCalendar file</source>
        <translation>Die Ereignisse der kommenden Monate als iCalendar-Datei speichern</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>All high</source>
        <comment>all cycles shown high, when not three</comment>
        <translation>Alle hoch</translation>
    </message>
    <message>
        <source>All low</source>
        <comment>all cycles shown low, when not three</comment>
        <translation>Alle tief</translation>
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
    <message>
        <source>PNG s&amp;cale:</source>
        <translation>PNG-&amp;Maßstab:</translation>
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
    <name>TCalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Monate voraus:</translation>
    </message>
    <message>
        <source>How many months of events the calendar holds, from the chart&apos;s first day</source>
        <translation>Wie viele Monate an Ereignissen der Kalender enthält, ab dem ersten Tag des Diagramms</translation>
    </message>
    <message>
        <source>&amp;Reminder on the day at:</source>
        <translation>&amp;Erinnerung am Tag um:</translation>
    </message>
    <message>
        <source>Have the calendar program remind you of each event at this time of its day</source>
        <translation>Das Kalenderprogramm erinnert an jedes Ereignis zu dieser Uhrzeit seines Tages</translation>
    </message>
    <message>
        <source>From %1, the chart&apos;s first day</source>
        <translation>Ab %1, dem ersten Tag des Diagramms</translation>
    </message>
    <message>
        <source>Events shown in the list: %1</source>
        <translation>In der Liste gezeigte Ereignisse: %1</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>iCalendar-Datei (*.ics)</translation>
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
    <message>
        <source>&amp;Smooth Curves</source>
        <translation>&amp;Glatte Kurven</translation>
    </message>
    <message>
        <source>Draw every curve as one smooth line through the exact values</source>
        <translation>Jede Kurve als eine glatte Linie durch die genauen Werte zeichnen</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Ästhetisch</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Bewusstsein</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituell</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Leidenschaft</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Weisheit</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cycle&apos;s name, then its value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>name: the compatibility of each cycle shown</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cycles of a chart&apos;s description</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Today, %1: %2.</source>
        <translation>Heute, %1: %2.</translation>
    </message>
    <message>
        <source>First day, %1: %2.</source>
        <translation>Erster Tag, %1: %2.</translation>
    </message>
    <message>
        <source>Next critical days: %1.</source>
        <translation>Nächste kritische Tage: %1.</translation>
    </message>
    <message>
        <source>Compatibility with %1: %2.</source>
        <translation>Übereinstimmung mit %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Körperlich</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>&amp;Seelisch</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Geistig</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>&amp;Intuitiv</translation>
    </message>
    <message>
        <source>&amp;Aesthetic</source>
        <translation>&amp;Ästhetisch</translation>
    </message>
    <message>
        <source>A&amp;wareness</source>
        <translation>&amp;Bewusstsein</translation>
    </message>
    <message>
        <source>&amp;Spiritual</source>
        <translation>S&amp;pirituell</translation>
    </message>
    <message>
        <source>Passi&amp;on</source>
        <translation>&amp;Leidenschaft</translation>
    </message>
    <message>
        <source>&amp;Mastery</source>
        <translation>&amp;Meisterschaft</translation>
    </message>
    <message>
        <source>Wis&amp;dom</source>
        <translation>&amp;Weisheit</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>Z&amp;yklen</translation>
    </message>
    <message>
        <source>Choose the cycles the charts show</source>
        <translation>Die Zyklen wählen, die die Diagramme zeigen</translation>
    </message>
    <message>
        <source>&amp;Days Shown</source>
        <translation>A&amp;ngezeigte Tage</translation>
    </message>
    <message>
        <source>Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>Wählen, wie viele Tage die Diagramme zeigen (Strg+Plus, Strg+Minus)</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <comment>a chart&apos;s span; %1 is the number with its access key</comment>
        <translation>%1 Tage</translation>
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
<context>
    <name>TUpcoming</name>
    <message>
        <source>Upcoming Days</source>
        <translation>Anstehende Tage</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Monate voraus:</translation>
    </message>
    <message>
        <source>How far ahead the list goes from the chart&apos;s first day</source>
        <translation>Wie weit die Liste ab dem ersten Tag des Diagramms reicht</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <source>The column that orders the list; a click on a column&apos;s heading does the same</source>
        <translation>Die Spalte, nach der die Liste geordnet ist; ein Klick auf eine Spaltenüberschrift tut dasselbe</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>Ab&amp;steigend</translation>
    </message>
    <message>
        <source>Order the list from the highest or latest down</source>
        <translation>Die Liste vom höchsten oder spätesten Wert abwärts ordnen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Critical days</source>
        <translation>&amp;Kritische Tage</translation>
    </message>
    <message>
        <source>Days on which one cycle crosses zero</source>
        <translation>Tage, an denen ein Zyklus die Nulllinie kreuzt</translation>
    </message>
    <message>
        <source>&amp;Double and triple critical days</source>
        <translation>&amp;Doppelt und dreifach kritische Tage</translation>
    </message>
    <message>
        <source>Days on which two or all three cycles cross zero</source>
        <translation>Tage, an denen zwei oder alle drei Zyklen die Nulllinie kreuzen</translation>
    </message>
    <message>
        <source>&amp;Peaks and lows</source>
        <translation>&amp;Hochs und Tiefs</translation>
    </message>
    <message>
        <source>The highest and the lowest day of each cycle&apos;s period</source>
        <translation>Der höchste und der tiefste Tag jeder Periode eines Zyklus</translation>
    </message>
    <message>
        <source>All three &amp;high or low</source>
        <translation>Alle drei h&amp;och oder tief</translation>
    </message>
    <message>
        <source>Days on which all three cycles stand at +80% or above, or at -80% or below</source>
        <translation>Tage, an denen alle drei Zyklen bei +80% oder darüber oder bei -80% oder darunter stehen</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Ereignisse:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all rows when none is selected, as text with tabs</source>
        <translation>Die gewählten Zeilen, oder alle, wenn keine gewählt ist, als Text mit Tabulatoren kopieren</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Dr&amp;ucken…</translation>
    </message>
    <message>
        <source>Print the list as it is shown</source>
        <translation>Die Liste so drucken, wie sie gezeigt wird</translation>
    </message>
    <message>
        <source>Export C&amp;SV…</source>
        <translation>&amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>Save the list as it is shown as a CSV file for spreadsheets</source>
        <translation>Die Liste so, wie sie gezeigt wird, als CSV-Datei für Tabellenkalkulationen speichern</translation>
    </message>
    <message>
        <source>Export &amp;iCalendar…</source>
        <translation>&amp;iCalendar exportieren…</translation>
    </message>
    <message>
        <source>Save the events shown as a calendar file that calendar programs import</source>
        <translation>Die gezeigten Ereignisse als Kalenderdatei speichern, die Kalenderprogramme importieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Upcoming Days of %1</source>
        <translation>Anstehende Tage von %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Upcoming days: %1</source>
        <translation>Anstehende Tage: %1</translation>
    </message>
    <message>
        <source>Upcoming days of %1: %2</source>
        <translation>Anstehende Tage von %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>All &amp;high or low</source>
        <translation>Alle h&amp;och oder tief</translation>
    </message>
    <message>
        <source>Days on which all the cycles shown stand at +80% or above, or at -80% or below</source>
        <translation>Tage, an denen alle gezeigten Zyklen bei +80% oder darüber oder bei -80% oder darunter stehen</translation>
    </message>
    <message>
        <source>Days on which two or more cycles cross zero</source>
        <translation>Tage, an denen zwei oder mehr Zyklen die Nulllinie kreuzen</translation>
    </message>
</context>
<context>
    <name>TUpcomingModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
</context>
</TS>
