<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrée numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %d</source>
        <translation>Erreur d&apos;E/S %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid date</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>The date of your birthday cannot be higher than the starting date!Please enter a new date!</source>
        <translation>La date de naissance ne peut pas être postérieure à la date de début&#xa0;! Veuillez saisir une nouvelle date&#xa0;!</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n&apos;est sélectionnée</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante sélectionnée n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Ligne trop longue</translation>
    </message>
    <message>
        <source>&apos;%s&apos; has no picture type: end its name in .png, .svg or .pdf</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;a pas de type d&apos;image&#xa0;: terminez son nom par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas une taille valide&#xa0;: indiquez largeur x hauteur, par exemple 414x184, de 21x1 à 16384x16384</translation>
    </message>
    <message>
        <source>--export needs a chart file, or --name, --birth and --start</source>
        <translation>--export nécessite un fichier de graphique, ou bien --name, --birth et --start</translation>
    </message>
    <message>
        <source>--export draws one chart: give one chart file, or --name, --birth and --start</source>
        <translation>--export dessine un seul graphique&#xa0;: indiquez un seul fichier de graphique, ou bien --name, --birth et --start</translation>
    </message>
    <message>
        <source>%s works only with --export</source>
        <translation>%s ne fonctionne qu&apos;avec --export</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size</source>
        <translation>Mémoire insuffisante pour une image de cette taille</translation>
    </message>
    <message>
        <source>The days must lie within the years 1601 to 9999</source>
        <translation>Les jours doivent se situer entre les années 1601 et 9999</translation>
    </message>
    <message>
        <source>The first day cannot be later than the last day</source>
        <translation>Le premier jour ne peut pas être postérieur au dernier jour</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>File locked by another program</source>
        <translation>Fichier verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>--remind takes no chart files and no other options</source>
        <translation>--remind n&apos;accepte ni fichier de graphique ni autre option</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid number of months: give a whole number from 1 to 1200</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas un nombre de mois valide&#xa0;: indiquez un nombre entier de 1 à 1200</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas une heure valide&#xa0;: indiquez les heures et les minutes sous la forme HH:MM, de 00:00 à 23:59</translation>
    </message>
    <message>
        <source>--calendar needs a chart file, or --name and --birth</source>
        <translation>--calendar demande un fichier de graphique, ou --name et --birth</translation>
    </message>
    <message>
        <source>--calendar covers one chart: give one chart file, or --name and --birth with an optional --start</source>
        <translation>--calendar porte sur un seul graphique&#xa0;: indiquez un fichier de graphique, ou --name et --birth avec un --start facultatif</translation>
    </message>
    <message>
        <source>%s works only with --calendar</source>
        <translation>%s ne fonctionne qu&apos;avec --calendar</translation>
    </message>
    <message>
        <source>--export and --calendar cannot be given together</source>
        <translation>--export et --calendar ne peuvent pas être indiqués ensemble</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas</source>
        <translation>« %s » n&apos;est pas un cycle : indiquez un ou plusieurs de physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery et wisdom, séparés par des virgules</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a span: give 7, 14, 30, 60, 90, 180 or 365 days</source>
        <translation>« %s » n&apos;est pas une durée : indiquez 7, 14, 30, 60, 90, 180 ou 365 jours</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid scale: give a number from 1 to 4, such as 2 or 1.5</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;est pas une échelle valide&#xa0;: indiquez un nombre de 1 à 4, par exemple 2 ou 1.5</translation>
    </message>
    <message>
        <source>At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side</source>
        <translation>À cette échelle, l&apos;image ferait %s pixels&#xa0;: indiquez une taille ou une échelle plus petite, jusqu&apos;à 16384 pixels de côté</translation>
    </message>
    <message>
        <source>--scale works only with a .png picture</source>
        <translation>--scale ne fonctionne qu&apos;avec une image .png</translation>
    </message>
    <message>
        <source>&apos;%s&apos; cannot be loaded: printing and SVG pictures need it</source>
        <translation>Impossible de charger «&#xa0;%s&#xa0;»&#xa0;: l&apos;impression et les images SVG en ont besoin</translation>
    </message>
</context>
<context>
    <name>Planning</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Jour critique</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Jour critique double</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Jour critique triple</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Creux</translation>
    </message>
    <message>
        <source>All three high</source>
        <translation>Les trois hauts</translation>
    </message>
    <message>
        <source>All three low</source>
        <translation>Les trois bas</translation>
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
        <translation>Physique %1, émotionnel %2, intellectuel %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an event, then the cycles it names</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a person, then an event</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Biorhythm</source>
        <translation>Biorythme</translation>
    </message>
    <message>
        <source>&amp;Upcoming Days…</source>
        <translation>Jo&amp;urs à venir…</translation>
    </message>
    <message>
        <source>List the critical days, peaks and lows of the months ahead</source>
        <translation>Lister les jours critiques, les pics et les creux des mois à venir</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>Exporter le ca&amp;lendrier…</translation>
    </message>
    <message>
        <source>Save the events of the months ahead as an iCalendar file</source>
        <translation>Enregistrer les événements des mois à venir en fichier iCalendar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>All high</source>
        <comment>all cycles shown high, when not three</comment>
        <translation>Tous hauts</translation>
    </message>
    <message>
        <source>All low</source>
        <comment>all cycles shown low, when not three</comment>
        <translation>Tous bas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>PNG s&amp;cale:</source>
        <translation>É&amp;chelle du PNG&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Remind</name>
    <message>
        <source>triple critical day (physical, emotional and intellectual)</source>
        <translation>jour critique triple (physique, émotionnel et intellectuel)</translation>
    </message>
    <message>
        <source>double critical day (physical and emotional)</source>
        <translation>jour critique double (physique et émotionnel)</translation>
    </message>
    <message>
        <source>double critical day (physical and intellectual)</source>
        <translation>jour critique double (physique et intellectuel)</translation>
    </message>
    <message>
        <source>double critical day (emotional and intellectual)</source>
        <translation>jour critique double (émotionnel et intellectuel)</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>jour critique physique</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>jour critique émotionnel</translation>
    </message>
    <message>
        <source>intellectual critical day</source>
        <translation>jour critique intellectuel</translation>
    </message>
    <message>
        <source>Today, %1: %2</source>
        <translation>Aujourd&apos;hui, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tomorrow, %1: %2</source>
        <translation>Demain, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Biorhythm reminder for %1</source>
        <translation>Rappel de biorythme pour %1</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be sent: %1</source>
        <translation>Impossible d&apos;envoyer des notifications de bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>no notification service is running</source>
        <translation>aucun service de notifications n&apos;est lancé</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Omnira Biorhyth 2.0</source>
        <translation>À propos d&apos;Omnira Biorhyth 2.0</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TCalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>Exporter le calendrier</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Mois à venir&#xa0;:</translation>
    </message>
    <message>
        <source>How many months of events the calendar holds, from the chart&apos;s first day</source>
        <translation>Combien de mois d&apos;événements le calendrier contient, à partir du premier jour du graphique</translation>
    </message>
    <message>
        <source>&amp;Reminder on the day at:</source>
        <translation>&amp;Rappel le jour même à&#xa0;:</translation>
    </message>
    <message>
        <source>Have the calendar program remind you of each event at this time of its day</source>
        <translation>L&apos;agenda vous rappellera chaque événement à cette heure de son jour</translation>
    </message>
    <message>
        <source>From %1, the chart&apos;s first day</source>
        <translation>À partir du %1, premier jour du graphique</translation>
    </message>
    <message>
        <source>Events shown in the list: %1</source>
        <translation>Événements affichés dans la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>Fichier iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter your data</source>
        <translation>Saisissez vos données</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>The date of your birthday:</source>
        <translation>Votre date de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Click on the Drop-Down list to get the Calendar !</source>
        <translation>Cliquez sur la liste déroulante pour afficher le calendrier&#xa0;!</translation>
    </message>
    <message>
        <source>Calculate from the date:</source>
        <translation>Calculer à partir de la date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be found or read.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» est introuvable ou illisible.</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>Blue:Physical.  Green:Emotional.   Violet:Intellectual.</source>
        <translation>Bleu&#xa0;: physique.  Vert&#xa0;: émotionnel.   Violet&#xa0;: intellectuel.</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Biorhythm of %1 from %2</source>
        <translation>Biorythme de %1 à partir du %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the chart to the clipboard as a picture</source>
        <translation>Copier le graphique dans le presse-papiers sous forme d&apos;image</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Enregistrer le graphique en image PNG, dessin SVG ou document PDF</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Imprimer le &amp;graphique…</translation>
    </message>
    <message>
        <source>Print this chart alone on one page</source>
        <translation>Imprimer ce graphique seul sur une page</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>&amp;Values Under Pointer</source>
        <translation>&amp;Valeurs sous le pointeur</translation>
    </message>
    <message>
        <source>Mark the day under the pointer and show its date and values in the status bar</source>
        <translation>Marquer le jour sous le pointeur et afficher sa date et ses valeurs dans la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Mark today with a line when it lies within the chart</source>
        <translation>Marquer aujourd&apos;hui d&apos;une ligne lorsqu&apos;il se trouve dans le graphique</translation>
    </message>
    <message>
        <source>C&amp;ritical Days</source>
        <translation>&amp;Jours critiques</translation>
    </message>
    <message>
        <source>Mark on the axis the days on which a cycle crosses zero</source>
        <translation>Marquer sur l&apos;axe les jours où un cycle passe par zéro</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>Draw the mean of the three cycles as a fourth curve</source>
        <translation>Tracer la moyenne des trois cycles comme une quatrième courbe</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Colours</source>
        <translation>Couleurs pour &amp;daltoniens</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart</source>
        <translation>Tracer les courbes dans des couleurs que les daltoniens distinguent</translation>
    </message>
    <message>
        <source>%1   Physical %2%   Emotional %3%   Intellectual %4%</source>
        <translation>%1   Physique %2%   Émotionnel %3%   Intellectuel %4%</translation>
    </message>
    <message>
        <source>Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Aujourd&apos;hui, %1&#xa0;: physique %2%, émotionnel %3%, intellectuel %4%.</translation>
    </message>
    <message>
        <source>First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Premier jour, %1&#xa0;: physique %2%, émotionnel %3%, intellectuel %4%.</translation>
    </message>
    <message>
        <source>Next critical days: Physical %1, Emotional %2, Intellectual %3.</source>
        <translation>Prochains jours critiques&#xa0;: physique %1, émotionnel %2, intellectuel %3.</translation>
    </message>
    <message>
        <source>Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Compatibilité avec %1&#xa0;: physique %2%, émotionnel %3%, intellectuel %4%.</translation>
    </message>
    <message>
        <source>Co&amp;mpare With</source>
        <translation>Com&amp;parer avec</translation>
    </message>
    <message>
        <source>Draw the curves of another open chart over this one</source>
        <translation>Tracer les courbes d&apos;un autre graphique ouvert sur celui-ci</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Show this chart alone</source>
        <translation>Afficher ce graphique seul</translation>
    </message>
    <message>
        <source>Draw this chart&apos;s curves over yours and show how well the two match</source>
        <translation>Tracer les courbes de ce graphique sur les vôtres et montrer à quel point les deux concordent</translation>
    </message>
    <message>
        <source>Blue:Physical.  Orange:Emotional.   Purple:Intellectual.</source>
        <translation>Bleu&#xa0;: physique.  Orange&#xa0;: émotionnel.   Pourpre&#xa0;: intellectuel.</translation>
    </message>
    <message>
        <source>%1: %2% · %3% · %4%</source>
        <comment>name: physical, emotional, intellectual compatibility</comment>
        <translation>%1 : %2% · %3% · %4%</translation>
    </message>
    <message>
        <source>Remi&amp;nd Me</source>
        <translation>Me le &amp;rappeler</translation>
    </message>
    <message>
        <source>At login, notify me when this chart file&apos;s person has a critical day today or tomorrow</source>
        <translation>À l&apos;ouverture de session, me prévenir quand la personne de ce fichier de graphique a un jour critique aujourd&apos;hui ou demain</translation>
    </message>
    <message>
        <source>&amp;Smooth Curves</source>
        <translation>Courbes li&amp;ssées</translation>
    </message>
    <message>
        <source>Draw every curve as one smooth line through the exact values</source>
        <translation>Tracer chaque courbe comme une ligne lisse passant par les valeurs exactes</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Esthétique</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Conscience</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituel</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Passion</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maîtrise</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Sagesse</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cycle&apos;s name, then its value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>name: the compatibility of each cycle shown</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cycles of a chart&apos;s description</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Today, %1: %2.</source>
        <translation>Aujourd&apos;hui, %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>First day, %1: %2.</source>
        <translation>Premier jour, %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Next critical days: %1.</source>
        <translation>Prochains jours critiques&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Compatibility with %1: %2.</source>
        <translation>Compatibilité avec %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Physique</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>&amp;Émotionnel</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Intellectuel</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>In&amp;tuitif</translation>
    </message>
    <message>
        <source>&amp;Aesthetic</source>
        <translation>Est&amp;hétique</translation>
    </message>
    <message>
        <source>A&amp;wareness</source>
        <translation>&amp;Conscience</translation>
    </message>
    <message>
        <source>&amp;Spiritual</source>
        <translation>&amp;Spirituel</translation>
    </message>
    <message>
        <source>Passi&amp;on</source>
        <translation>P&amp;assion</translation>
    </message>
    <message>
        <source>&amp;Mastery</source>
        <translation>&amp;Maîtrise</translation>
    </message>
    <message>
        <source>Wis&amp;dom</source>
        <translation>Sa&amp;gesse</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>C&amp;ycles</translation>
    </message>
    <message>
        <source>Choose the cycles the charts show</source>
        <translation>Choisir les cycles que montrent les graphiques</translation>
    </message>
    <message>
        <source>&amp;Days Shown</source>
        <translation>Jours a&amp;ffichés</translation>
    </message>
    <message>
        <source>Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>Choisir combien de jours montrent les graphiques (Ctrl+Plus, Ctrl+Moins)</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <comment>a chart&apos;s span; %1 is the number with its access key</comment>
        <translation>%1 jours</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New|Show a new biorhythm</source>
        <translation>Nouveau|Afficher un nouveau biorythme</translation>
    </message>
    <message>
        <source>Open|Open a biorhythm from a file</source>
        <translation>Ouvrir|Ouvrir un biorythme depuis un fichier</translation>
    </message>
    <message>
        <source>Save|Save to a file</source>
        <translation>Enregistrer|Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Print|Print a biorhythm</source>
        <translation>Imprimer|Imprimer un biorythme</translation>
    </message>
    <message>
        <source>About|About the Program</source>
        <translation>À propos|À propos du programme</translation>
    </message>
    <message>
        <source>Help|Help me!!!!</source>
        <translation>Aide|À l&apos;aide&#xa0;!!!!</translation>
    </message>
    <message>
        <source>Exit|Exit the Omnira Biorhythm</source>
        <translation>Quitter|Quitter Omnira Biorhythm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Commandes relatives aux fichiers</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Commandes relatives aux fenêtres, comme Mosaïque et Cascade</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new biorhythm</source>
        <translation>Créer un nouveau biorythme</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open an existing biorhythm</source>
        <translation>Ouvrir un biorythme existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current biorhythm</source>
        <translation>Enregistrer le biorythme actuel</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation>Imprimer la fenêtre active</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exits the Program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Disposer les fenêtres en les superposant</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Disposer les fenêtres sans les superposer</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Réorganiser les &amp;icônes</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Réorganiser les icônes des fenêtres en bas de la fenêtre principale</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Tout &amp;réduire</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Réduire toutes les fenêtres</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>OMQFiles(*.omq)|*.omq</source>
        <translation>Fichiers OMQ (*.omq)|*.omq</translation>
    </message>
    <message>
        <source>OMQFiles (*.omq)|*.omq</source>
        <translation>Fichiers OMQ (*.omq)|*.omq</translation>
    </message>
</context>
<context>
    <name>TPreferences</name>
    <message>
        <source>Settings not read: %1</source>
        <translation>Paramètres non lus : %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Paramètres non enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Reminders at login not set up: %1</source>
        <translation>Rappels à l&apos;ouverture de session non mis en place&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reminders at login not turned off: %1</source>
        <translation>Rappels à l&apos;ouverture de session non désactivés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TUpcoming</name>
    <message>
        <source>Upcoming Days</source>
        <translation>Jours à venir</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Mois à venir&#xa0;:</translation>
    </message>
    <message>
        <source>How far ahead the list goes from the chart&apos;s first day</source>
        <translation>Jusqu&apos;où va la liste à partir du premier jour du graphique</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 mois</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>The column that orders the list; a click on a column&apos;s heading does the same</source>
        <translation>La colonne qui ordonne la liste&#xa0;; un clic sur l&apos;en-tête d&apos;une colonne fait de même</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <source>Order the list from the highest or latest down</source>
        <translation>Ordonner la liste de la valeur la plus haute ou la plus tardive vers le bas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>&amp;Critical days</source>
        <translation>Jours &amp;critiques</translation>
    </message>
    <message>
        <source>Days on which one cycle crosses zero</source>
        <translation>Jours où un cycle passe par zéro</translation>
    </message>
    <message>
        <source>&amp;Double and triple critical days</source>
        <translation>Jours critiques d&amp;oubles et triples</translation>
    </message>
    <message>
        <source>Days on which two or all three cycles cross zero</source>
        <translation>Jours où deux ou les trois cycles passent par zéro</translation>
    </message>
    <message>
        <source>&amp;Peaks and lows</source>
        <translation>&amp;Pics et creux</translation>
    </message>
    <message>
        <source>The highest and the lowest day of each cycle&apos;s period</source>
        <translation>Le jour le plus haut et le plus bas de chaque période d&apos;un cycle</translation>
    </message>
    <message>
        <source>All three &amp;high or low</source>
        <translation>Les trois &amp;hauts ou bas</translation>
    </message>
    <message>
        <source>Days on which all three cycles stand at +80% or above, or at -80% or below</source>
        <translation>Jours où les trois cycles sont à +80% ou plus, ou à -80% ou moins</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>É&amp;vénements&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all rows when none is selected, as text with tabs</source>
        <translation>Copier les lignes sélectionnées, ou toutes si aucune ne l&apos;est, en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Imp&amp;rimer…</translation>
    </message>
    <message>
        <source>Print the list as it is shown</source>
        <translation>Imprimer la liste telle qu&apos;elle est affichée</translation>
    </message>
    <message>
        <source>Export C&amp;SV…</source>
        <translation>Exporter en C&amp;SV…</translation>
    </message>
    <message>
        <source>Save the list as it is shown as a CSV file for spreadsheets</source>
        <translation>Enregistrer la liste telle qu&apos;elle est affichée dans un fichier CSV pour les tableurs</translation>
    </message>
    <message>
        <source>Export &amp;iCalendar…</source>
        <translation>Exporter en iCa&amp;lendar…</translation>
    </message>
    <message>
        <source>Save the events shown as a calendar file that calendar programs import</source>
        <translation>Enregistrer les événements affichés dans un fichier de calendrier que les agendas importent</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Upcoming Days of %1</source>
        <translation>Jours à venir de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <source>Upcoming days: %1</source>
        <translation>Jours à venir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Upcoming days of %1: %2</source>
        <translation>Jours à venir de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>All &amp;high or low</source>
        <translation>Tous &amp;hauts ou bas</translation>
    </message>
    <message>
        <source>Days on which all the cycles shown stand at +80% or above, or at -80% or below</source>
        <translation>Jours où tous les cycles affichés sont à +80% ou plus, ou à -80% ou moins</translation>
    </message>
    <message>
        <source>Days on which two or more cycles cross zero</source>
        <translation>Jours où deux cycles ou plus passent par zéro</translation>
    </message>
</context>
<context>
    <name>TUpcomingModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
</context>
</TS>
