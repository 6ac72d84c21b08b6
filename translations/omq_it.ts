<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Input numerico non valido</translation>
    </message>
    <message>
        <source>I/O error %d</source>
        <translation>Errore di I/O %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid date</source>
        <translation>«%s» non è una data valida</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» non è un numero intero valido</translation>
    </message>
    <message>
        <source>The date of your birthday cannot be higher than the starting date!Please enter a new date!</source>
        <translation>La data di nascita non può essere successiva alla data di inizio! Inserisci una nuova data!</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nessuna stampante predefinita selezionata</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante selezionata non è valida</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Riga troppo lunga</translation>
    </message>
    <message>
        <source>&apos;%s&apos; has no picture type: end its name in .png, .svg or .pdf</source>
        <translation>«%s» non ha un tipo di immagine: il nome deve terminare con .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384</source>
        <translation>«%s» non è una dimensione valida: indica larghezza x altezza, ad esempio 414x184, da 21x1 a 16384x16384</translation>
    </message>
    <message>
        <source>--export needs a chart file, or --name, --birth and --start</source>
        <translation>--export richiede un file di grafico, oppure --name, --birth e --start</translation>
    </message>
    <message>
        <source>--export draws one chart: give one chart file, or --name, --birth and --start</source>
        <translation>--export disegna un solo grafico: indica un solo file di grafico, oppure --name, --birth e --start</translation>
    </message>
    <message>
        <source>%s works only with --export</source>
        <translation>%s funziona solo con --export</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size</source>
        <translation>Memoria insufficiente per un&apos;immagine di queste dimensioni</translation>
    </message>
    <message>
        <source>The days must lie within the years 1601 to 9999</source>
        <translation>I giorni devono essere compresi tra gli anni 1601 e 9999</translation>
    </message>
    <message>
        <source>The first day cannot be later than the last day</source>
        <translation>Il primo giorno non può essere successivo all&apos;ultimo giorno</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>File locked by another program</source>
        <translation>File bloccato da un altro programma</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>--remind takes no chart files and no other options</source>
        <translation>--remind non accetta file di grafico né altre opzioni</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid number of months: give a whole number from 1 to 1200</source>
        <translation>«%s» non è un numero di mesi valido: indicare un numero intero da 1 a 1200</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59</source>
        <translation>«%s» non è un orario valido: indicare ore e minuti come HH:MM, da 00:00 a 23:59</translation>
    </message>
    <message>
        <source>--calendar needs a chart file, or --name and --birth</source>
        <translation>--calendar richiede un file di grafico, oppure --name e --birth</translation>
    </message>
    <message>
        <source>--calendar covers one chart: give one chart file, or --name and --birth with an optional --start</source>
        <translation>--calendar riguarda un solo grafico: indicare un file di grafico, oppure --name e --birth con un --start facoltativo</translation>
    </message>
    <message>
        <source>%s works only with --calendar</source>
        <translation>%s funziona solo con --calendar</translation>
    </message>
    <message>
        <source>--export and --calendar cannot be given together</source>
        <translation>--export e --calendar non possono essere indicati insieme</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas</source>
        <translation>&apos;%s&apos; non è un ciclo: indicare uno o più tra physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery e wisdom, separati da virgole</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a span: give 7, 14, 30, 60, 90, 180 or 365 days</source>
        <translation>&apos;%s&apos; non è un intervallo: indicare 7, 14, 30, 60, 90, 180 o 365 giorni</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid scale: give a number from 1 to 4, such as 2 or 1.5</source>
        <translation>«%s» non è una scala valida: indica un numero da 1 a 4, ad esempio 2 o 1.5</translation>
    </message>
    <message>
        <source>At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side</source>
        <translation>A questa scala l&apos;immagine sarebbe di %s pixel: indica una dimensione o una scala minore, fino a 16384 pixel per lato</translation>
    </message>
    <message>
        <source>--scale works only with a .png picture</source>
        <translation>--scale funziona solo con un&apos;immagine .png</translation>
    </message>
    <message>
        <source>&apos;%s&apos; cannot be loaded: printing and SVG pictures need it</source>
        <translation>Impossibile caricare «%s»: la stampa e le immagini SVG ne hanno bisogno</translation>
    </message>
</context>
<context>
    <name>Planning</name>
    <message>
        <source>Physical</source>
        <translation>Fisico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotivo</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellettuale</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Giorno critico</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Giorno critico doppio</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Giorno critico triplo</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>All three high</source>
        <translation>Tutti e tre alti</translation>
    </message>
    <message>
        <source>All three low</source>
        <translation>Tutti e tre bassi</translation>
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
        <translation>Fisico %1, emotivo %2, intellettuale %3</translation>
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
        <translation>Bioritmo</translation>
    </message>
    <message>
        <source>&amp;Upcoming Days…</source>
        <translation>Giorni in &amp;arrivo…</translation>
    </message>
    <message>
        <source>List the critical days, peaks and lows of the months ahead</source>
        <translation>Elenca i giorni critici, i picchi e i minimi dei prossimi mesi</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>Esporta ca&amp;lendario…</translation>
    </message>
    <message>
        <source>Save the events of the months ahead as an iCalendar file</source>
        <translation>Salva gli eventi dei prossimi mesi in un file iCalendar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>All high</source>
        <comment>all cycles shown high, when not three</comment>
        <translation>Tutti alti</translation>
    </message>
    <message>
        <source>All low</source>
        <comment>all cycles shown low, when not three</comment>
        <translation>Tutti bassi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Esporta grafico</translation>
    </message>
    <message>
        <source>PNG s&amp;cale:</source>
        <translation>S&amp;cala del PNG:</translation>
    </message>
</context>
<context>
    <name>Remind</name>
    <message>
        <source>triple critical day (physical, emotional and intellectual)</source>
        <translation>giorno critico triplo (fisico, emotivo e intellettuale)</translation>
    </message>
    <message>
        <source>double critical day (physical and emotional)</source>
        <translation>giorno critico doppio (fisico ed emotivo)</translation>
    </message>
    <message>
        <source>double critical day (physical and intellectual)</source>
        <translation>giorno critico doppio (fisico e intellettuale)</translation>
    </message>
    <message>
        <source>double critical day (emotional and intellectual)</source>
        <translation>giorno critico doppio (emotivo e intellettuale)</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>giorno critico fisico</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>giorno critico emotivo</translation>
    </message>
    <message>
        <source>intellectual critical day</source>
        <translation>giorno critico intellettuale</translation>
    </message>
    <message>
        <source>Today, %1: %2</source>
        <translation>Oggi, %1: %2</translation>
    </message>
    <message>
        <source>Tomorrow, %1: %2</source>
        <translation>Domani, %1: %2</translation>
    </message>
    <message>
        <source>Biorhythm reminder for %1</source>
        <translation>Promemoria del bioritmo per %1</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be sent: %1</source>
        <translation>Impossibile inviare notifiche del desktop: %1</translation>
    </message>
    <message>
        <source>no notification service is running</source>
        <translation>nessun servizio di notifica è in esecuzione</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Omnira Biorhyth 2.0</source>
        <translation>Informazioni su Omnira Biorhyth 2.0</translation>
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
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TCalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>Esporta calendario</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Mesi in avanti:</translation>
    </message>
    <message>
        <source>How many months of events the calendar holds, from the chart&apos;s first day</source>
        <translation>Quanti mesi di eventi contiene il calendario, dal primo giorno del grafico</translation>
    </message>
    <message>
        <source>&amp;Reminder on the day at:</source>
        <translation>P&amp;romemoria nel giorno alle:</translation>
    </message>
    <message>
        <source>Have the calendar program remind you of each event at this time of its day</source>
        <translation>Il programma di calendario ricorderà ogni evento a quest&apos;ora del suo giorno</translation>
    </message>
    <message>
        <source>From %1, the chart&apos;s first day</source>
        <translation>Dal %1, primo giorno del grafico</translation>
    </message>
    <message>
        <source>Events shown in the list: %1</source>
        <translation>Eventi mostrati nell&apos;elenco: %1</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>File iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter your data</source>
        <translation>Inserisci i tuoi dati</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>The date of your birthday:</source>
        <translation>La tua data di nascita:</translation>
    </message>
    <message>
        <source>Click on the Drop-Down list to get the Calendar !</source>
        <translation>Fai clic sull&apos;elenco a discesa per aprire il calendario!</translation>
    </message>
    <message>
        <source>Calculate from the date:</source>
        <translation>Calcola a partire dalla data:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be found or read.</source>
        <translation>Il file della guida «%1» non è stato trovato o non è leggibile.</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>Blue:Physical.  Green:Emotional.   Violet:Intellectual.</source>
        <translation>Blu: fisico.  Verde: emotivo.   Viola: intellettuale.</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fisico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotivo</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellettuale</translation>
    </message>
    <message>
        <source>Biorhythm of %1 from %2</source>
        <translation>Bioritmo di %1 dal %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the chart to the clipboard as a picture</source>
        <translation>Copia il grafico negli appunti come immagine</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Salva il grafico come immagine PNG, disegno SVG o documento PDF</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Stampa &amp;grafico…</translation>
    </message>
    <message>
        <source>Print this chart alone on one page</source>
        <translation>Stampa solo questo grafico su una pagina</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>&amp;Values Under Pointer</source>
        <translation>&amp;Valori sotto il puntatore</translation>
    </message>
    <message>
        <source>Mark the day under the pointer and show its date and values in the status bar</source>
        <translation>Segna il giorno sotto il puntatore e mostrane la data e i valori nella barra di stato</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Oggi</translation>
    </message>
    <message>
        <source>Mark today with a line when it lies within the chart</source>
        <translation>Segna oggi con una linea quando cade nel grafico</translation>
    </message>
    <message>
        <source>C&amp;ritical Days</source>
        <translation>Giorni c&amp;ritici</translation>
    </message>
    <message>
        <source>Mark on the axis the days on which a cycle crosses zero</source>
        <translation>Segna sull&apos;asse i giorni in cui un ciclo attraversa lo zero</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>Draw the mean of the three cycles as a fourth curve</source>
        <translation>Disegna la media dei tre cicli come quarta curva</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Colours</source>
        <translation>Colori per &amp;daltonici</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart</source>
        <translation>Disegna le curve con colori che anche chi è daltonico distingue</translation>
    </message>
    <message>
        <source>%1   Physical %2%   Emotional %3%   Intellectual %4%</source>
        <translation>%1   Fisico %2%   Emotivo %3%   Intellettuale %4%</translation>
    </message>
    <message>
        <source>Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Oggi, %1: fisico %2%, emotivo %3%, intellettuale %4%.</translation>
    </message>
    <message>
        <source>First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Primo giorno, %1: fisico %2%, emotivo %3%, intellettuale %4%.</translation>
    </message>
    <message>
        <source>Next critical days: Physical %1, Emotional %2, Intellectual %3.</source>
        <translation>Prossimi giorni critici: fisico %1, emotivo %2, intellettuale %3.</translation>
    </message>
    <message>
        <source>Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Compatibilità con %1: fisico %2%, emotivo %3%, intellettuale %4%.</translation>
    </message>
    <message>
        <source>Co&amp;mpare With</source>
        <translation>Con&amp;fronta con</translation>
    </message>
    <message>
        <source>Draw the curves of another open chart over this one</source>
        <translation>Disegna le curve di un altro grafico aperto sopra questo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Show this chart alone</source>
        <translation>Mostra solo questo grafico</translation>
    </message>
    <message>
        <source>Draw this chart&apos;s curves over yours and show how well the two match</source>
        <translation>Disegna le curve di questo grafico sopra le tue e mostra quanto i due si accordano</translation>
    </message>
    <message>
        <source>Blue:Physical.  Orange:Emotional.   Purple:Intellectual.</source>
        <translation>Blu: fisico.  Arancione: emotivo.   Porpora: intellettuale.</translation>
    </message>
    <message>
        <source>%1: %2% · %3% · %4%</source>
        <comment>name: physical, emotional, intellectual compatibility</comment>
        <translation>%1: %2% · %3% · %4%</translation>
    </message>
    <message>
        <source>Remi&amp;nd Me</source>
        <translation>&amp;Promemoria</translation>
    </message>
    <message>
        <source>At login, notify me when this chart file&apos;s person has a critical day today or tomorrow</source>
        <translation>All&apos;accesso, avvisami quando la persona di questo file di grafico ha un giorno critico oggi o domani</translation>
    </message>
    <message>
        <source>&amp;Smooth Curves</source>
        <translation>Curve &amp;smussate</translation>
    </message>
    <message>
        <source>Draw every curve as one smooth line through the exact values</source>
        <translation>Disegna ogni curva come una linea morbida che passa per i valori esatti</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Estetico</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Consapevolezza</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituale</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Passione</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maestria</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Saggezza</translation>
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
        <translation>Oggi, %1: %2.</translation>
    </message>
    <message>
        <source>First day, %1: %2.</source>
        <translation>Primo giorno, %1: %2.</translation>
    </message>
    <message>
        <source>Next critical days: %1.</source>
        <translation>Prossimi giorni critici: %1.</translation>
    </message>
    <message>
        <source>Compatibility with %1: %2.</source>
        <translation>Compatibilità con %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Fisico</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>&amp;Emotivo</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Intellettuale</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>In&amp;tuitivo</translation>
    </message>
    <message>
        <source>&amp;Aesthetic</source>
        <translation>E&amp;stetico</translation>
    </message>
    <message>
        <source>A&amp;wareness</source>
        <translation>&amp;Consapevolezza</translation>
    </message>
    <message>
        <source>&amp;Spiritual</source>
        <translation>S&amp;pirituale</translation>
    </message>
    <message>
        <source>Passi&amp;on</source>
        <translation>P&amp;assione</translation>
    </message>
    <message>
        <source>&amp;Mastery</source>
        <translation>&amp;Maestria</translation>
    </message>
    <message>
        <source>Wis&amp;dom</source>
        <translation>Sa&amp;ggezza</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>C&amp;icli</translation>
    </message>
    <message>
        <source>Choose the cycles the charts show</source>
        <translation>Scegli i cicli mostrati dai grafici</translation>
    </message>
    <message>
        <source>&amp;Days Shown</source>
        <translation>Giorni mos&amp;trati</translation>
    </message>
    <message>
        <source>Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>Scegli quanti giorni mostrano i grafici (Ctrl+Più, Ctrl+Meno)</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <comment>a chart&apos;s span; %1 is the number with its access key</comment>
        <translation>%1 giorni</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New|Show a new biorhythm</source>
        <translation>Nuovo|Mostra un nuovo bioritmo</translation>
    </message>
    <message>
        <source>Open|Open a biorhythm from a file</source>
        <translation>Apri|Apri un bioritmo da un file</translation>
    </message>
    <message>
        <source>Save|Save to a file</source>
        <translation>Salva|Salva in un file</translation>
    </message>
    <message>
        <source>Print|Print a biorhythm</source>
        <translation>Stampa|Stampa un bioritmo</translation>
    </message>
    <message>
        <source>About|About the Program</source>
        <translation>Informazioni|Informazioni sul programma</translation>
    </message>
    <message>
        <source>Help|Help me!!!!</source>
        <translation>Guida|Aiutami!!!!</translation>
    </message>
    <message>
        <source>Exit|Exit the Omnira Biorhythm</source>
        <translation>Esci|Esci da Omnira Biorhythm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandi relativi ai file</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Comandi relativi alle finestre, come Affianca e Sovrapponi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new biorhythm</source>
        <translation>Crea un nuovo bioritmo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open an existing biorhythm</source>
        <translation>Apri un bioritmo esistente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save current biorhythm</source>
        <translation>Salva il bioritmo corrente</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation>Stampa la finestra attiva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exits the Program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Disponi le finestre sovrapposte</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Disponi le finestre senza sovrapporle</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Disponi &amp;icone</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Disponi le icone delle finestre in fondo alla finestra principale</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Riduci tutto a icona</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Riduci a icona tutte le finestre</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostra la guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>OMQFiles(*.omq)|*.omq</source>
        <translation>File OMQ (*.omq)|*.omq</translation>
    </message>
    <message>
        <source>OMQFiles (*.omq)|*.omq</source>
        <translation>File OMQ (*.omq)|*.omq</translation>
    </message>
</context>
<context>
    <name>TPreferences</name>
    <message>
        <source>Settings not read: %1</source>
        <translation>Impostazioni non lette: %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Impostazioni non salvate: %1</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Reminders at login not set up: %1</source>
        <translation>Promemoria all&apos;accesso non impostati: %1</translation>
    </message>
    <message>
        <source>Reminders at login not turned off: %1</source>
        <translation>Promemoria all&apos;accesso non disattivati: %1</translation>
    </message>
</context>
<context>
    <name>TUpcoming</name>
    <message>
        <source>Upcoming Days</source>
        <translation>Giorni in arrivo</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Mesi in avanti:</translation>
    </message>
    <message>
        <source>How far ahead the list goes from the chart&apos;s first day</source>
        <translation>Fin dove arriva l&apos;elenco dal primo giorno del grafico</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 mesi</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ordina per:</translation>
    </message>
    <message>
        <source>The column that orders the list; a click on a column&apos;s heading does the same</source>
        <translation>La colonna che ordina l&apos;elenco; un clic sull&apos;intestazione di una colonna fa lo stesso</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <source>Order the list from the highest or latest down</source>
        <translation>Ordina l&apos;elenco dal valore più alto o più recente in giù</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>&amp;Critical days</source>
        <translation>Giorni &amp;critici</translation>
    </message>
    <message>
        <source>Days on which one cycle crosses zero</source>
        <translation>Giorni in cui un ciclo attraversa lo zero</translation>
    </message>
    <message>
        <source>&amp;Double and triple critical days</source>
        <translation>Giorni critici doppi e &amp;tripli</translation>
    </message>
    <message>
        <source>Days on which two or all three cycles cross zero</source>
        <translation>Giorni in cui due o tutti e tre i cicli attraversano lo zero</translation>
    </message>
    <message>
        <source>&amp;Peaks and lows</source>
        <translation>&amp;Picchi e minimi</translation>
    </message>
    <message>
        <source>The highest and the lowest day of each cycle&apos;s period</source>
        <translation>Il giorno più alto e quello più basso di ogni periodo di un ciclo</translation>
    </message>
    <message>
        <source>All three &amp;high or low</source>
        <translation>Tutti e tre &amp;alti o bassi</translation>
    </message>
    <message>
        <source>Days on which all three cycles stand at +80% or above, or at -80% or below</source>
        <translation>Giorni in cui tutti e tre i cicli sono a +80% o oltre, oppure a -80% o meno</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Eventi:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Cop&amp;ia</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all rows when none is selected, as text with tabs</source>
        <translation>Copia le righe selezionate, o tutte se nessuna è selezionata, come testo con tabulazioni</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Print the list as it is shown</source>
        <translation>Stampa l&apos;elenco così come è mostrato</translation>
    </message>
    <message>
        <source>Export C&amp;SV…</source>
        <translation>Esporta CS&amp;V…</translation>
    </message>
    <message>
        <source>Save the list as it is shown as a CSV file for spreadsheets</source>
        <translation>Salva l&apos;elenco così come è mostrato in un file CSV per i fogli di calcolo</translation>
    </message>
    <message>
        <source>Export &amp;iCalendar…</source>
        <translation>Esporta iCa&amp;lendar…</translation>
    </message>
    <message>
        <source>Save the events shown as a calendar file that calendar programs import</source>
        <translation>Salva gli eventi mostrati in un file di calendario che i programmi di calendario importano</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>Upcoming Days of %1</source>
        <translation>Giorni in arrivo di %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Dal %1 al %2</translation>
    </message>
    <message>
        <source>Upcoming days: %1</source>
        <translation>Giorni in arrivo: %1</translation>
    </message>
    <message>
        <source>Upcoming days of %1: %2</source>
        <translation>Giorni in arrivo di %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All &amp;high or low</source>
        <translation>Tutti &amp;alti o bassi</translation>
    </message>
    <message>
        <source>Days on which all the cycles shown stand at +80% or above, or at -80% or below</source>
        <translation>Giorni in cui tutti i cicli mostrati sono a +80% o oltre, oppure a -80% o meno</translation>
    </message>
    <message>
        <source>Days on which two or more cycles cross zero</source>
        <translation>Giorni in cui due o più cicli attraversano lo zero</translation>
    </message>
</context>
<context>
    <name>TUpcomingModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cicli</translation>
    </message>
</context>
</TS>
