<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>I/O error %d</source>
        <translation>Erro de E/S %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid date</source>
        <translation>“%s” não é uma data válida</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>The date of your birthday cannot be higher than the starting date!Please enter a new date!</source>
        <translation>A data de nascimento não pode ser posterior à data inicial! Informe uma nova data!</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nenhuma impressora padrão está selecionada</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A impressora selecionada não é válida</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impressão em andamento</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Linha longa demais</translation>
    </message>
    <message>
        <source>&apos;%s&apos; has no picture type: end its name in .png, .svg or .pdf</source>
        <translation>“%s” não tem tipo de imagem: termine o nome com .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384</source>
        <translation>“%s” não é um tamanho válido: informe largura x altura, como 414x184, de 21x1 a 16384x16384</translation>
    </message>
    <message>
        <source>--export needs a chart file, or --name, --birth and --start</source>
        <translation>--export precisa de um arquivo de gráfico, ou então de --name, --birth e --start</translation>
    </message>
    <message>
        <source>--export draws one chart: give one chart file, or --name, --birth and --start</source>
        <translation>--export desenha um só gráfico: informe um só arquivo de gráfico, ou então --name, --birth e --start</translation>
    </message>
    <message>
        <source>%s works only with --export</source>
        <translation>%s só funciona com --export</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size</source>
        <translation>Memória insuficiente para uma imagem deste tamanho</translation>
    </message>
    <message>
        <source>The days must lie within the years 1601 to 9999</source>
        <translation>Os dias devem estar entre os anos 1601 e 9999</translation>
    </message>
    <message>
        <source>The first day cannot be later than the last day</source>
        <translation>O primeiro dia não pode ser posterior ao último dia</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>File locked by another program</source>
        <translation>Arquivo bloqueado por outro programa</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>--remind takes no chart files and no other options</source>
        <translation>--remind não aceita arquivos de gráfico nem outras opções</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid number of months: give a whole number from 1 to 1200</source>
        <translation>“%s” não é um número de meses válido: informe um número inteiro de 1 a 1200</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59</source>
        <translation>“%s” não é um horário válido: informe horas e minutos como HH:MM, de 00:00 a 23:59</translation>
    </message>
    <message>
        <source>--calendar needs a chart file, or --name and --birth</source>
        <translation>--calendar precisa de um arquivo de gráfico, ou de --name e --birth</translation>
    </message>
    <message>
        <source>--calendar covers one chart: give one chart file, or --name and --birth with an optional --start</source>
        <translation>--calendar abrange um só gráfico: informe um arquivo de gráfico, ou --name e --birth com um --start opcional</translation>
    </message>
    <message>
        <source>%s works only with --calendar</source>
        <translation>%s só funciona com --calendar</translation>
    </message>
    <message>
        <source>--export and --calendar cannot be given together</source>
        <translation>--export e --calendar não podem ser informados juntos</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas</source>
        <translation>&apos;%s&apos; não é um ciclo: informe um ou mais de physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery e wisdom, separados por vírgulas</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a span: give 7, 14, 30, 60, 90, 180 or 365 days</source>
        <translation>&apos;%s&apos; não é um período: informe 7, 14, 30, 60, 90, 180 ou 365 dias</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid scale: give a number from 1 to 4, such as 2 or 1.5</source>
        <translation>“%s” não é uma escala válida: informe um número de 1 a 4, como 2 ou 1.5</translation>
    </message>
    <message>
        <source>At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side</source>
        <translation>Nesta escala a imagem teria %s pixels: informe um tamanho ou uma escala menor, até 16384 pixels por lado</translation>
    </message>
    <message>
        <source>--scale works only with a .png picture</source>
        <translation>--scale só funciona com uma imagem .png</translation>
    </message>
    <message>
        <source>&apos;%s&apos; cannot be loaded: printing and SVG pictures need it</source>
        <translation>Não é possível carregar “%s”: a impressão e as imagens SVG precisam dele</translation>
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
        <translation>Dia crítico</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Dia crítico duplo</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Dia crítico triplo</translation>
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
        <translation>Os três altos</translation>
    </message>
    <message>
        <source>All three low</source>
        <translation>Os três baixos</translation>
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
        <translation>Pró&amp;ximos dias…</translation>
    </message>
    <message>
        <source>List the critical days, peaks and lows of the months ahead</source>
        <translation>Listar os dias críticos, máximos e mínimos dos próximos meses</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>Exportar cale&amp;ndário…</translation>
    </message>
    <message>
        <source>Save the events of the months ahead as an iCalendar file</source>
        <translation>Salvar os eventos dos próximos meses como arquivo iCalendar</translation>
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
        <translation>Todos baixos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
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
        <translation>&amp;Escala do PNG:</translation>
    </message>
</context>
<context>
    <name>Remind</name>
    <message>
        <source>triple critical day (physical, emotional and intellectual)</source>
        <translation>dia crítico triplo (físico, emocional e intelectual)</translation>
    </message>
    <message>
        <source>double critical day (physical and emotional)</source>
        <translation>dia crítico duplo (físico e emocional)</translation>
    </message>
    <message>
        <source>double critical day (physical and intellectual)</source>
        <translation>dia crítico duplo (físico e intelectual)</translation>
    </message>
    <message>
        <source>double critical day (emotional and intellectual)</source>
        <translation>dia crítico duplo (emocional e intelectual)</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>dia crítico físico</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>dia crítico emocional</translation>
    </message>
    <message>
        <source>intellectual critical day</source>
        <translation>dia crítico intelectual</translation>
    </message>
    <message>
        <source>Today, %1: %2</source>
        <translation>Hoje, %1: %2</translation>
    </message>
    <message>
        <source>Tomorrow, %1: %2</source>
        <translation>Amanhã, %1: %2</translation>
    </message>
    <message>
        <source>Biorhythm reminder for %1</source>
        <translation>Lembrete de biorritmo para %1</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be sent: %1</source>
        <translation>Não é possível enviar notificações da área de trabalho: %1</translation>
    </message>
    <message>
        <source>no notification service is running</source>
        <translation>nenhum serviço de notificações está em execução</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>não há barramento de sessão</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Omnira Biorhyth 2.0</source>
        <translation>Sobre o Omnira Biorhyth 2.0</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TCalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>Exportar calendário</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Meses à frente:</translation>
    </message>
    <message>
        <source>How many months of events the calendar holds, from the chart&apos;s first day</source>
        <translation>Quantos meses de eventos o calendário contém, a partir do primeiro dia do gráfico</translation>
    </message>
    <message>
        <source>&amp;Reminder on the day at:</source>
        <translation>&amp;Lembrete no dia às:</translation>
    </message>
    <message>
        <source>Have the calendar program remind you of each event at this time of its day</source>
        <translation>O programa de calendário lembrará você de cada evento neste horário do seu dia</translation>
    </message>
    <message>
        <source>From %1, the chart&apos;s first day</source>
        <translation>A partir de %1, primeiro dia do gráfico</translation>
    </message>
    <message>
        <source>Events shown in the list: %1</source>
        <translation>Eventos mostrados na lista: %1</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>Arquivo iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter your data</source>
        <translation>Informe seus dados</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>The date of your birthday:</source>
        <translation>Sua data de nascimento:</translation>
    </message>
    <message>
        <source>Click on the Drop-Down list to get the Calendar !</source>
        <translation>Clique na lista suspensa para abrir o calendário!</translation>
    </message>
    <message>
        <source>Calculate from the date:</source>
        <translation>Calcular a partir da data:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be found or read.</source>
        <translation>O arquivo de ajuda “%1” não foi encontrado ou não pode ser lido.</translation>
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
        <translation>Biorritmo de %1 a partir de %2</translation>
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
        <translation>Copiar o gráfico para a área de transferência como imagem</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>Salvar o gráfico como imagem PNG, desenho SVG ou documento PDF</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Imprimir &amp;gráfico…</translation>
    </message>
    <message>
        <source>Print this chart alone on one page</source>
        <translation>Imprimir apenas este gráfico em uma página</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>&amp;Values Under Pointer</source>
        <translation>&amp;Valores sob o ponteiro</translation>
    </message>
    <message>
        <source>Mark the day under the pointer and show its date and values in the status bar</source>
        <translation>Marcar o dia sob o ponteiro e mostrar sua data e seus valores na barra de status</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>Mark today with a line when it lies within the chart</source>
        <translation>Marcar o dia de hoje com uma linha quando ele estiver dentro do gráfico</translation>
    </message>
    <message>
        <source>C&amp;ritical Days</source>
        <translation>&amp;Dias críticos</translation>
    </message>
    <message>
        <source>Mark on the axis the days on which a cycle crosses zero</source>
        <translation>Marcar no eixo os dias em que um ciclo cruza o zero</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>&amp;Média</translation>
    </message>
    <message>
        <source>Draw the mean of the three cycles as a fourth curve</source>
        <translation>Desenhar a média dos três ciclos como uma quarta curva</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Colours</source>
        <translation>Co&amp;res para daltônicos</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart</source>
        <translation>Desenhar as curvas em cores que pessoas daltônicas conseguem distinguir</translation>
    </message>
    <message>
        <source>%1   Physical %2%   Emotional %3%   Intellectual %4%</source>
        <translation>%1   Físico %2%   Emocional %3%   Intelectual %4%</translation>
    </message>
    <message>
        <source>Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Hoje, %1: físico %2%, emocional %3%, intelectual %4%.</translation>
    </message>
    <message>
        <source>First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Primeiro dia, %1: físico %2%, emocional %3%, intelectual %4%.</translation>
    </message>
    <message>
        <source>Next critical days: Physical %1, Emotional %2, Intellectual %3.</source>
        <translation>Próximos dias críticos: físico %1, emocional %2, intelectual %3.</translation>
    </message>
    <message>
        <source>Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>Compatibilidade com %1: físico %2%, emocional %3%, intelectual %4%.</translation>
    </message>
    <message>
        <source>Co&amp;mpare With</source>
        <translation>Com&amp;parar com</translation>
    </message>
    <message>
        <source>Draw the curves of another open chart over this one</source>
        <translation>Desenhar as curvas de outro gráfico aberto sobre este</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Show this chart alone</source>
        <translation>Mostrar apenas este gráfico</translation>
    </message>
    <message>
        <source>Draw this chart&apos;s curves over yours and show how well the two match</source>
        <translation>Desenhar as curvas deste gráfico sobre as suas e mostrar o quanto os dois combinam</translation>
    </message>
    <message>
        <source>Blue:Physical.  Orange:Emotional.   Purple:Intellectual.</source>
        <translation>Azul: físico.  Laranja: emocional.   Roxo: intelectual.</translation>
    </message>
    <message>
        <source>%1: %2% · %3% · %4%</source>
        <comment>name: physical, emotional, intellectual compatibility</comment>
        <translation>%1: %2% · %3% · %4%</translation>
    </message>
    <message>
        <source>Remi&amp;nd Me</source>
        <translation>&amp;Lembrar-me</translation>
    </message>
    <message>
        <source>At login, notify me when this chart file&apos;s person has a critical day today or tomorrow</source>
        <translation>Ao entrar na sessão, avisar quando a pessoa deste arquivo de gráfico tiver um dia crítico hoje ou amanhã</translation>
    </message>
    <message>
        <source>&amp;Smooth Curves</source>
        <translation>Curvas &amp;suaves</translation>
    </message>
    <message>
        <source>Draw every curve as one smooth line through the exact values</source>
        <translation>Desenhar cada curva como uma linha suave que passa pelos valores exatos</translation>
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
        <translation>Consciência</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Espiritual</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Paixão</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maestria</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Sabedoria</translation>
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
        <translation>Hoje, %1: %2.</translation>
    </message>
    <message>
        <source>First day, %1: %2.</source>
        <translation>Primeiro dia, %1: %2.</translation>
    </message>
    <message>
        <source>Next critical days: %1.</source>
        <translation>Próximos dias críticos: %1.</translation>
    </message>
    <message>
        <source>Compatibility with %1: %2.</source>
        <translation>Compatibilidade com %1: %2.</translation>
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
        <translation>&amp;Consciência</translation>
    </message>
    <message>
        <source>&amp;Spiritual</source>
        <translation>Es&amp;piritual</translation>
    </message>
    <message>
        <source>Passi&amp;on</source>
        <translation>P&amp;aixão</translation>
    </message>
    <message>
        <source>&amp;Mastery</source>
        <translation>&amp;Maestria</translation>
    </message>
    <message>
        <source>Wis&amp;dom</source>
        <translation>Sa&amp;bedoria</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>C&amp;iclos</translation>
    </message>
    <message>
        <source>Choose the cycles the charts show</source>
        <translation>Escolher os ciclos que os gráficos mostram</translation>
    </message>
    <message>
        <source>&amp;Days Shown</source>
        <translation>Dias exi&amp;bidos</translation>
    </message>
    <message>
        <source>Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>Escolher quantos dias os gráficos mostram (Ctrl+Mais, Ctrl+Menos)</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <comment>a chart&apos;s span; %1 is the number with its access key</comment>
        <translation>%1 dias</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New|Show a new biorhythm</source>
        <translation>Novo|Mostrar um novo biorritmo</translation>
    </message>
    <message>
        <source>Open|Open a biorhythm from a file</source>
        <translation>Abrir|Abrir um biorritmo de um arquivo</translation>
    </message>
    <message>
        <source>Save|Save to a file</source>
        <translation>Salvar|Salvar em um arquivo</translation>
    </message>
    <message>
        <source>Print|Print a biorhythm</source>
        <translation>Imprimir|Imprimir um biorritmo</translation>
    </message>
    <message>
        <source>About|About the Program</source>
        <translation>Sobre|Sobre o programa</translation>
    </message>
    <message>
        <source>Help|Help me!!!!</source>
        <translation>Ajuda|Socorro!!!!</translation>
    </message>
    <message>
        <source>Exit|Exit the Omnira Biorhythm</source>
        <translation>Sair|Sair do Omnira Biorhythm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos de arquivo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>Comandos de janela, como Lado a lado e Cascata</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Tópicos da ajuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Create a new biorhythm</source>
        <translation>Criar um novo biorritmo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open an existing biorhythm</source>
        <translation>Abrir um biorritmo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save current biorhythm</source>
        <translation>Salvar o biorritmo atual</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation>Imprimir a janela ativa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Exits the Program</source>
        <translation>Sai do programa</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Organizar as janelas sobrepostas</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Lado a lado</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>Organizar as janelas sem sobreposição</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Organizar ícones</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Organizar os ícones das janelas na parte inferior da janela principal</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Minimizar todas</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Minimizar todas as janelas</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostrar a ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>OMQFiles(*.omq)|*.omq</source>
        <translation>Arquivos OMQ (*.omq)|*.omq</translation>
    </message>
    <message>
        <source>OMQFiles (*.omq)|*.omq</source>
        <translation>Arquivos OMQ (*.omq)|*.omq</translation>
    </message>
</context>
<context>
    <name>TPreferences</name>
    <message>
        <source>Settings not read: %1</source>
        <translation>Configurações não lidas: %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Configurações não salvas: %1</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Reminders at login not set up: %1</source>
        <translation>Lembretes ao entrar na sessão não configurados: %1</translation>
    </message>
    <message>
        <source>Reminders at login not turned off: %1</source>
        <translation>Lembretes ao entrar na sessão não desativados: %1</translation>
    </message>
</context>
<context>
    <name>TUpcoming</name>
    <message>
        <source>Upcoming Days</source>
        <translation>Próximos dias</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Meses à frente:</translation>
    </message>
    <message>
        <source>How far ahead the list goes from the chart&apos;s first day</source>
        <translation>Até onde a lista vai a partir do primeiro dia do gráfico</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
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
        <translation>A coluna que ordena a lista; um clique no cabeçalho de uma coluna faz o mesmo</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <source>Order the list from the highest or latest down</source>
        <translation>Ordenar a lista do valor mais alto ou mais recente para baixo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>&amp;Critical days</source>
        <translation>Dias &amp;críticos</translation>
    </message>
    <message>
        <source>Days on which one cycle crosses zero</source>
        <translation>Dias em que um ciclo cruza o zero</translation>
    </message>
    <message>
        <source>&amp;Double and triple critical days</source>
        <translation>Dias críticos duplos e &amp;triplos</translation>
    </message>
    <message>
        <source>Days on which two or all three cycles cross zero</source>
        <translation>Dias em que dois ou os três ciclos cruzam o zero</translation>
    </message>
    <message>
        <source>&amp;Peaks and lows</source>
        <translation>Má&amp;ximos e mínimos</translation>
    </message>
    <message>
        <source>The highest and the lowest day of each cycle&apos;s period</source>
        <translation>O dia mais alto e o mais baixo de cada período de um ciclo</translation>
    </message>
    <message>
        <source>All three &amp;high or low</source>
        <translation>Os três &amp;altos ou baixos</translation>
    </message>
    <message>
        <source>Days on which all three cycles stand at +80% or above, or at -80% or below</source>
        <translation>Dias em que os três ciclos estão em +80% ou mais, ou em -80% ou menos</translation>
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
        <translation>Copiar as linhas selecionadas, ou todas quando nenhuma está selecionada, como texto com tabulações</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the list as it is shown</source>
        <translation>Imprimir a lista como ela é mostrada</translation>
    </message>
    <message>
        <source>Export C&amp;SV…</source>
        <translation>Exportar C&amp;SV…</translation>
    </message>
    <message>
        <source>Save the list as it is shown as a CSV file for spreadsheets</source>
        <translation>Salvar a lista como ela é mostrada como arquivo CSV para planilhas</translation>
    </message>
    <message>
        <source>Export &amp;iCalendar…</source>
        <translation>Exportar iCa&amp;lendar…</translation>
    </message>
    <message>
        <source>Save the events shown as a calendar file that calendar programs import</source>
        <translation>Salvar os eventos mostrados como arquivo de calendário que os programas de calendário importam</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Fec&amp;har</translation>
    </message>
    <message>
        <source>Upcoming Days of %1</source>
        <translation>Próximos dias de %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>Upcoming days: %1</source>
        <translation>Próximos dias: %1</translation>
    </message>
    <message>
        <source>Upcoming days of %1: %2</source>
        <translation>Próximos dias de %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>All &amp;high or low</source>
        <translation>Todos &amp;altos ou baixos</translation>
    </message>
    <message>
        <source>Days on which all the cycles shown stand at +80% or above, or at -80% or below</source>
        <translation>Dias em que todos os ciclos mostrados estão em +80% ou mais, ou em -80% ou menos</translation>
    </message>
    <message>
        <source>Days on which two or more cycles cross zero</source>
        <translation>Dias em que dois ou mais ciclos cruzam o zero</translation>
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
        <translation>Dia</translation>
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
