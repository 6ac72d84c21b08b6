<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %d</source>
        <translation>Error de E/S %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid date</source>
        <translation>«%s» no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» no es un número entero válido</translation>
    </message>
    <message>
        <source>The date of your birthday cannot be higher than the starting date!Please enter a new date!</source>
        <translation>¡La fecha de nacimiento no puede ser posterior a la fecha de inicio! ¡Introduzca una fecha nueva!</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impresión en curso</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Línea demasiado larga</translation>
    </message>
    <message>
        <source>&apos;%s&apos; has no picture type: end its name in .png, .svg or .pdf</source>
        <translation>«%s» no tiene tipo de imagen: su nombre debe terminar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384</source>
        <translation>«%s» no es un tamaño válido: indique ancho x alto, como 414x184, de 21x1 a 16384x16384</translation>
    </message>
    <message>
        <source>--export needs a chart file, or --name, --birth and --start</source>
        <translation>--export necesita un archivo de gráfico, o bien --name, --birth y --start</translation>
    </message>
    <message>
        <source>--export draws one chart: give one chart file, or --name, --birth and --start</source>
        <translation>--export dibuja un solo gráfico: indique un solo archivo de gráfico, o bien --name, --birth y --start</translation>
    </message>
    <message>
        <source>%s works only with --export</source>
        <translation>%s solo funciona con --export</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size</source>
        <translation>No hay memoria suficiente para una imagen de este tamaño</translation>
    </message>
    <message>
        <source>The days must lie within the years 1601 to 9999</source>
        <translation>Los días deben estar entre los años 1601 y 9999</translation>
    </message>
    <message>
        <source>The first day cannot be later than the last day</source>
        <translation>El primer día no puede ser posterior al último día</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>File locked by another program</source>
        <translation>Archivo bloqueado por otro programa</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>--remind takes no chart files and no other options</source>
        <translation>--remind no admite archivos de gráfico ni otras opciones</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid number of months: give a whole number from 1 to 1200</source>
        <translation>«%s» no es un número de meses válido: indique un número entero de 1 a 1200</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59</source>
        <translation>«%s» no es una hora válida: indique horas y minutos como HH:MM, de 00:00 a 23:59</translation>
    </message>
    <message>
        <source>--calendar needs a chart file, or --name and --birth</source>
        <translation>--calendar necesita un archivo de gráfico, o --name y --birth</translation>
    </message>
    <message>
        <source>--calendar covers one chart: give one chart file, or --name and --birth with an optional --start</source>
        <translation>--calendar abarca un solo gráfico: indique un archivo de gráfico, o --name y --birth con un --start opcional</translation>
    </message>
    <message>
        <source>%s works only with --calendar</source>
        <translation>%s solo funciona con --calendar</translation>
    </message>
    <message>
        <source>--export and --calendar cannot be given together</source>
        <translation>--export y --calendar no se pueden indicar juntos</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas</source>
        <translation>&apos;%s&apos; no es un ciclo: indique uno o varios de physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery y wisdom, separados por comas</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a span: give 7, 14, 30, 60, 90, 180 or 365 days</source>
        <translation>&apos;%s&apos; no es un intervalo: indique 7, 14, 30, 60, 90, 180 o 365 días</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid scale: give a number from 1 to 4, such as 2 or 1.5</source>
        <translation>«%s» no es una escala válida: indique un número de 1 a 4, como 2 o 1.5</translation>
    </message>
    <message>
        <source>At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side</source>
        <translation>A esta escala la imagen tendría %s píxeles: indique un tamaño o una escala menores, hasta 16384 píxeles por lado</translation>
    </message>
    <message>
        <source>--scale works only with a .png picture</source>
        <translation>--scale solo funciona con una imagen .png</translation>
    </message>
    <message>
        <source>&apos;%s&apos; cannot be loaded: printing and SVG pictures need it</source>
        <translation>No se puede cargar «%s»: la impresión y las imágenes SVG lo necesitan</translation>
    </message>
</context>
<context>
    <name>Planning</name>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Día crítico</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Día crítico doble</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Día crítico triple</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>All three high</source>
        <translation>Los tres altos</translation>
    </message>
    <message>
        <source>All three low</source>
        <translation>Los tres bajos</translation>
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
        <translation>Físico %1, emocional %2, intelectual %3</translation>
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
        <translation>Biorritmo</translation>
    </message>
    <message>
        <source>&amp;Upcoming Days…</source>
        <translation>Pró&amp;ximos días…</translation>
    </message>
    <message>
        <source>List the critical days, peaks and lows of the months ahead</source>
        <translation>Listar los días críticos, máximos y mínimos de los próximos meses</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>Exportar cale&amp;ndario…</translation>
    </message>
    <message>
        <source>Save the events of the months ahead as an iCalendar file</source>
        <translation>Guardar los eventos de los próximos meses como archivo iCalendar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>All high</source>
        <comment>all cycles shown high, when not three</comment>
        <translation>Todos altos</translation>
    </message>
    <message>
        <source>All low</source>
        <comment>all cycles shown low, when not three</comment>
        <translation>Todos bajos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>PNG s&amp;cale:</source>
        <translation>&amp;Escala del PNG:</translation>
    </message>
</context>
<context>
    <name>Remind</name>
    <message>
        <source>triple critical day (physical, emotional and intellectual)</source>
        <translation>día crítico triple (físico, emocional e intelectual)</translation>
    </message>
    <message>
        <source>double critical day (physical and emotional)</source>
        <translation>día crítico doble (físico y emocional)</translation>
    </message>
    <message>
        <source>double critical day (physical and intellectual)</source>
        <translation>día crítico doble (físico e intelectual)</translation>
    </message>
    <message>
        <source>double critical day (emotional and intellectual)</source>
        <translation>día crítico doble (emocional e intelectual)</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>día crítico físico</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>día crítico emocional</translation>
    </message>
    <message>
        <source>intellectual critical day</source>
        <translation>día crítico intelectual</translation>
    </message>
    <message>
        <source>Today, %1: %2</source>
        <translation>Hoy, %1: %2</translation>
    </message>
    <message>
        <source>Tomorrow, %1: %2</source>
        <translation>Mañana, %1: %2</translation>
    </message>
    <message>
        <source>Biorhythm reminder for %1</source>
        <translation>Recordatorio de biorritmo para %1</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be sent: %1</source>
        <translation>No se pueden enviar notificaciones de escritorio: %1</translation>
    </message>
    <message>
        <source>no notification service is running</source>
        <translation>no hay ningún servicio de notificaciones en ejecución</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Omnira Biorhyth 2.0</source>
        <translation>Acerca de Omnira Biorhyth 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TCalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Meses hacia adelante:</translation>
    </message>
    <message>
        <source>How many months of events the calendar holds, from the chart&apos;s first day</source>
        <translation>Cuántos meses de eventos contiene el calendario, desde el primer día del gráfico</translation>
    </message>
    <message>
        <source>&amp;Reminder on the day at:</source>
        <translation>&amp;Recordatorio el día a las:</translation>
    </message>
    <message>
        <source>Have the calendar program remind you of each event at this time of its day</source>
        <translation>El programa de calendario le recordará cada evento a esta hora de su día</translation>
    </message>
    <message>
        <source>From %1, the chart&apos;s first day</source>
        <translation>Desde el %1, primer día del gráfico</translation>
    </message>
    <message>
        <source>Events shown in the list: %1</source>
        <translation>Eventos mostrados en la lista: %1</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>Archivo iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter your data</source>
        <translation>Introduzca sus datos</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Su nombre:</translation>
    </message>
    <message>
        <source>The date of your birthday:</source>
        <translation>Su fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Click on the Drop-Down list to get the Calendar !</source>
        <translation>¡Haga clic en la lista desplegable para ver el calendario!</translation>
    </message>
    <message>
        <source>Calculate from the date:</source>
        <translation>Calcular desde la fecha:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be found or read.</source>
        <translation>No se encuentra o no se puede leer el archivo de ayuda «%1».</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>Blue:Physical.  Green:Emotional.   Violet:Intellectual.</source>
        <translation>Azul: físico.  Verde: emocional.   Violeta: intelectual.</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Biorhythm of %1 from %2</source>
        <translation>Biorritmo de %1 desde el %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the chart to the clipboard as a picture</source>
        <translation>Copiar el gráfico al portapapeles como imagen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Guardar el gráfico como imagen PNG, dibujo SVG o documento PDF</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Imprimir &amp;gráfico…</translation>
    </message>
    <message>
        <source>Print this chart alone on one page</source>
        <translation>Imprimir solo este gráfico en una página</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>&amp;Values Under Pointer</source>
        <translation>&amp;Valores bajo el puntero</translation>
    </message>
    <message>
        <source>Mark the day under the pointer and show its date and values in the status bar</source>
        <translation>Marcar el día bajo el puntero y mostrar su fecha y sus valores en la barra de estado</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Mark today with a line when it lies within the chart</source>
        <translation>Marcar hoy con una línea cuando cae dentro del gráfico</translation>
    </message>
    <message>
        <source>C&amp;ritical Days</source>
        <translation>&amp;Días críticos</translation>
    </message>
    <message>
        <source>Mark on the axis the days on which a cycle crosses zero</source>
        <translation>Marcar en el eje los días en que un ciclo cruza el cero</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Promedio</translation>
    </message>
    <message>
        <source>Draw the mean of the three cycles as a fourth curve</source>
        <translation>Dibujar el promedio de los tres ciclos como una cuarta curva</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Colours</source>
        <translation>Co&amp;lores para daltónicos</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart</source>
        <translation>Dibujar las curvas en colores que las personas daltónicas distinguen</translation>
    </message>
    <message>
        <source>%1   Physical %2%   Emotional %3%   Intellectual %4%</source>
        <translation>%1   Físico %2%   Emocional %3%   Intelectual %4%</translation>
    </message>
    <message>
        <source>Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Hoy, %1: físico %2%, emocional %3%, intelectual %4%.</translation>
    </message>
    <message>
        <source>First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Primer día, %1: físico %2%, emocional %3%, intelectual %4%.</translation>
    </message>
    <message>
        <source>Next critical days: Physical %1, Emotional %2, Intellectual %3.</source>
        <translation>Próximos días críticos: físico %1, emocional %2, intelectual %3.</translation>
    </message>
    <message>
        <source>Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Compatibilidad con %1: físico %2%, emocional %3%, intelectual %4%.</translation>
    </message>
    <message>
        <source>Co&amp;mpare With</source>
        <translation>Co&amp;mparar con</translation>
    </message>
    <message>
        <source>Draw the curves of another open chart over this one</source>
        <translation>Dibujar las curvas de otro gráfico abierto sobre este</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Show this chart alone</source>
        <translation>Mostrar solo este gráfico</translation>
    </message>
    <message>
        <source>Draw this chart&apos;s curves over yours and show how well the two match</source>
        <translation>Dibujar las curvas de este gráfico sobre las suyas y mostrar cuánto coinciden ambos</translation>
    </message>
    <message>
        <source>Blue:Physical.  Orange:Emotional.   Purple:Intellectual.</source>
        <translation>Azul: físico.  Naranja: emocional.   Púrpura: intelectual.</translation>
    </message>
    <message>
        <source>%1: %2% · %3% · %4%</source>
        <comment>name: physical, emotional, intellectual compatibility</comment>
        <translation>%1: %2% · %3% · %4%</translation>
    </message>
    <message>
        <source>Remi&amp;nd Me</source>
        <translation>&amp;Recordarme</translation>
    </message>
    <message>
        <source>At login, notify me when this chart file&apos;s person has a critical day today or tomorrow</source>
        <translation>Al iniciar sesión, avisarme cuando la persona de este archivo de gráfico tenga un día crítico hoy o mañana</translation>
    </message>
    <message>
        <source>&amp;Smooth Curves</source>
        <translation>Curvas &amp;suaves</translation>
    </message>
    <message>
        <source>Draw every curve as one smooth line through the exact values</source>
        <translation>Dibujar cada curva como una línea suave que pasa por los valores exactos</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Estético</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Conciencia</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Espiritual</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Pasión</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maestría</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Sabiduría</translation>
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
        <translation>Hoy, %1: %2.</translation>
    </message>
    <message>
        <source>First day, %1: %2.</source>
        <translation>Primer día, %1: %2.</translation>
    </message>
    <message>
        <source>Next critical days: %1.</source>
        <translation>Próximos días críticos: %1.</translation>
    </message>
    <message>
        <source>Compatibility with %1: %2.</source>
        <translation>Compatibilidad con %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Físico</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>&amp;Emocional</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Intelectual</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>In&amp;tuitivo</translation>
    </message>
    <message>
        <source>&amp;Aesthetic</source>
        <translation>E&amp;stético</translation>
    </message>
    <message>
        <source>A&amp;wareness</source>
        <translation>&amp;Conciencia</translation>
    </message>
    <message>
        <source>&amp;Spiritual</source>
        <translation>Es&amp;piritual</translation>
    </message>
    <message>
        <source>Passi&amp;on</source>
        <translation>P&amp;asión</translation>
    </message>
    <message>
        <source>&amp;Mastery</source>
        <translation>&amp;Maestría</translation>
    </message>
    <message>
        <source>Wis&amp;dom</source>
        <translation>Sa&amp;biduría</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>C&amp;iclos</translation>
    </message>
    <message>
        <source>Choose the cycles the charts show</source>
        <translation>Elegir los ciclos que muestran los gráficos</translation>
    </message>
    <message>
        <source>&amp;Days Shown</source>
        <translation>Días mos&amp;trados</translation>
    </message>
    <message>
        <source>Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>Elegir cuántos días muestran los gráficos (Ctrl+Más, Ctrl+Menos)</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <comment>a chart&apos;s span; %1 is the number with its access key</comment>
        <translation>%1 días</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New|Show a new biorhythm</source>
        <translation>Nuevo|Mostrar un biorritmo nuevo</translation>
    </message>
    <message>
        <source>Open|Open a biorhythm from a file</source>
        <translation>Abrir|Abrir un biorritmo de un archivo</translation>
    </message>
    <message>
        <source>Save|Save to a file</source>
        <translation>Guardar|Guardar en un archivo</translation>
    </message>
    <message>
        <source>Print|Print a biorhythm</source>
        <translation>Imprimir|Imprimir un biorritmo</translation>
    </message>
    <message>
        <source>About|About the Program</source>
        <translation>Acerca de|Acerca del programa</translation>
    </message>
    <message>
        <source>Help|Help me!!!!</source>
        <translation>Ayuda|¡¡¡¡Ayúdame!!!!</translation>
    </message>
    <message>
        <source>Exit|Exit the Omnira Biorhythm</source>
        <translation>Salir|Salir de Omnira Biorhythm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos de archivo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Comandos de ventana, como Mosaico y Cascada</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new biorhythm</source>
        <translation>Crear un biorritmo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open an existing biorhythm</source>
        <translation>Abrir un biorritmo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save current biorhythm</source>
        <translation>Guardar el biorritmo actual</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation>Imprimir la ventana activa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exits the Program</source>
        <translation>Sale del programa</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Organizar las ventanas sin superponerlas</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Organizar &amp;iconos</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Organizar los iconos de las ventanas en la parte inferior de la ventana principal</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Minimi&amp;zar todas</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimizar todas las ventanas</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostrar la ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>OMQFiles(*.omq)|*.omq</source>
        <translation>Archivos OMQ (*.omq)|*.omq</translation>
    </message>
    <message>
        <source>OMQFiles (*.omq)|*.omq</source>
        <translation>Archivos OMQ (*.omq)|*.omq</translation>
    </message>
</context>
<context>
    <name>TPreferences</name>
    <message>
        <source>Settings not read: %1</source>
        <translation>Configuración no leída: %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Configuración no guardada: %1</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Reminders at login not set up: %1</source>
        <translation>Recordatorios al iniciar sesión no configurados: %1</translation>
    </message>
    <message>
        <source>Reminders at login not turned off: %1</source>
        <translation>Recordatorios al iniciar sesión no desactivados: %1</translation>
    </message>
</context>
<context>
    <name>TUpcoming</name>
    <message>
        <source>Upcoming Days</source>
        <translation>Próximos días</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Meses hacia adelante:</translation>
    </message>
    <message>
        <source>How far ahead the list goes from the chart&apos;s first day</source>
        <translation>Hasta dónde llega la lista desde el primer día del gráfico</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>The column that orders the list; a click on a column&apos;s heading does the same</source>
        <translation>La columna que ordena la lista; un clic en el encabezado de una columna hace lo mismo</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>&amp;Descendente</translation>
    </message>
    <message>
        <source>Order the list from the highest or latest down</source>
        <translation>Ordenar la lista del valor más alto o más tardío hacia abajo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>&amp;Critical days</source>
        <translation>Días &amp;críticos</translation>
    </message>
    <message>
        <source>Days on which one cycle crosses zero</source>
        <translation>Días en que un ciclo cruza el cero</translation>
    </message>
    <message>
        <source>&amp;Double and triple critical days</source>
        <translation>Días críticos dobles y &amp;triples</translation>
    </message>
    <message>
        <source>Days on which two or all three cycles cross zero</source>
        <translation>Días en que dos o los tres ciclos cruzan el cero</translation>
    </message>
    <message>
        <source>&amp;Peaks and lows</source>
        <translation>Má&amp;ximos y mínimos</translation>
    </message>
    <message>
        <source>The highest and the lowest day of each cycle&apos;s period</source>
        <translation>El día más alto y el más bajo de cada periodo de un ciclo</translation>
    </message>
    <message>
        <source>All three &amp;high or low</source>
        <translation>Los tres &amp;altos o bajos</translation>
    </message>
    <message>
        <source>Days on which all three cycles stand at +80% or above, or at -80% or below</source>
        <translation>Días en que los tres ciclos están en +80% o más, o en -80% o menos</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Eventos:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all rows when none is selected, as text with tabs</source>
        <translation>Copiar las filas seleccionadas, o todas si no hay ninguna seleccionada, como texto con tabulaciones</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the list as it is shown</source>
        <translation>Imprimir la lista tal como se muestra</translation>
    </message>
    <message>
        <source>Export C&amp;SV…</source>
        <translation>Exportar C&amp;SV…</translation>
    </message>
    <message>
        <source>Save the list as it is shown as a CSV file for spreadsheets</source>
        <translation>Guardar la lista tal como se muestra como archivo CSV para hojas de cálculo</translation>
    </message>
    <message>
        <source>Export &amp;iCalendar…</source>
        <translation>Exportar iCa&amp;lendar…</translation>
    </message>
    <message>
        <source>Save the events shown as a calendar file that calendar programs import</source>
        <translation>Guardar los eventos mostrados como archivo de calendario que importan los programas de calendario</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Upcoming Days of %1</source>
        <translation>Próximos días de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>Upcoming days: %1</source>
        <translation>Próximos días: %1</translation>
    </message>
    <message>
        <source>Upcoming days of %1: %2</source>
        <translation>Próximos días de %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>All &amp;high or low</source>
        <translation>Todos &amp;altos o bajos</translation>
    </message>
    <message>
        <source>Days on which all the cycles shown stand at +80% or above, or at -80% or below</source>
        <translation>Días en que todos los ciclos mostrados están en +80% o más, o en -80% o menos</translation>
    </message>
    <message>
        <source>Days on which two or more cycles cross zero</source>
        <translation>Días en que dos o más ciclos cruzan el cero</translation>
    </message>
</context>
<context>
    <name>TUpcomingModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
</context>
</TS>
