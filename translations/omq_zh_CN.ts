<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出了文件末尾</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数字输入无效</translation>
    </message>
    <message>
        <source>I/O error %d</source>
        <translation>I/O 错误 %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid date</source>
        <translation>“%s”不是有效的日期</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s”不是有效的整数值</translation>
    </message>
    <message>
        <source>The date of your birthday cannot be higher than the starting date!Please enter a new date!</source>
        <translation>出生日期不能晚于起始日期！请重新输入日期！</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>当前未选择默认打印机</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>所选打印机无效</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>行太长</translation>
    </message>
    <message>
        <source>&apos;%s&apos; has no picture type: end its name in .png, .svg or .pdf</source>
        <translation>“%s”没有图片类型：文件名必须以 .png、.svg 或 .pdf 结尾</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384</source>
        <translation>“%s”不是有效的尺寸：请以“宽x高”的形式给出，例如 414x184，范围为 21x1 到 16384x16384</translation>
    </message>
    <message>
        <source>--export needs a chart file, or --name, --birth and --start</source>
        <translation>--export 需要一个图表文件，或者 --name、--birth 和 --start</translation>
    </message>
    <message>
        <source>--export draws one chart: give one chart file, or --name, --birth and --start</source>
        <translation>--export 只绘制一个图表：请给出一个图表文件，或者 --name、--birth 和 --start</translation>
    </message>
    <message>
        <source>%s works only with --export</source>
        <translation>%s 只能与 --export 一起使用</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size</source>
        <translation>内存不足，无法生成此尺寸的图片</translation>
    </message>
    <message>
        <source>The days must lie within the years 1601 to 9999</source>
        <translation>日期必须在 1601 年至 9999 年之间</translation>
    </message>
    <message>
        <source>The first day cannot be later than the last day</source>
        <translation>第一天不能晚于最后一天</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>File locked by another program</source>
        <translation>文件被另一个程序锁定</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>--remind takes no chart files and no other options</source>
        <translation>--remind 不接受图表文件，也不接受其他选项</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid number of months: give a whole number from 1 to 1200</source>
        <translation>“%s”不是有效的月数：请给出 1 到 1200 之间的整数</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59</source>
        <translation>“%s”不是有效的时间：请以 HH:MM 给出小时和分钟，从 00:00 到 23:59</translation>
    </message>
    <message>
        <source>--calendar needs a chart file, or --name and --birth</source>
        <translation>--calendar 需要一个图表文件，或 --name 和 --birth</translation>
    </message>
    <message>
        <source>--calendar covers one chart: give one chart file, or --name and --birth with an optional --start</source>
        <translation>--calendar 只针对一个图表：请给出一个图表文件，或 --name 和 --birth，可另加 --start</translation>
    </message>
    <message>
        <source>%s works only with --calendar</source>
        <translation>%s 只能与 --calendar 一起使用</translation>
    </message>
    <message>
        <source>--export and --calendar cannot be given together</source>
        <translation>--export 和 --calendar 不能同时给出</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas</source>
        <translation>“%s”不是周期：请给出 physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery, wisdom 中的一个或多个，用逗号分隔</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a span: give 7, 14, 30, 60, 90, 180 or 365 days</source>
        <translation>“%s”不是时间跨度：请给出 7、14、30、60、90、180 或 365 天</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid scale: give a number from 1 to 4, such as 2 or 1.5</source>
        <translation>“%s”不是有效的缩放比例：请给出 1 到 4 之间的数，例如 2 或 1.5</translation>
    </message>
    <message>
        <source>At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side</source>
        <translation>按此缩放比例，图片将为 %s 像素：请给出更小的尺寸或缩放比例，每边最多 16384 像素</translation>
    </message>
    <message>
        <source>--scale works only with a .png picture</source>
        <translation>--scale 只能用于 .png 图片</translation>
    </message>
    <message>
        <source>&apos;%s&apos; cannot be loaded: printing and SVG pictures need it</source>
        <translation>无法加载“%s”：打印和 SVG 图片需要它</translation>
    </message>
</context>
<context>
    <name>Planning</name>
    <message>
        <source>Physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>临界日</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>双重临界日</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>三重临界日</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>高峰</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低谷</translation>
    </message>
    <message>
        <source>All three high</source>
        <translation>三者皆高</translation>
    </message>
    <message>
        <source>All three low</source>
        <translation>三者皆低</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of cycles</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a cycle&apos;s value in percent</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Physical %1, Emotional %2, Intellectual %3</source>
        <translation>体力 %1，情绪 %2，智力 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an event, then the cycles it names</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a person, then an event</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Biorhythm</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>&amp;Upcoming Days…</source>
        <translation>未来日程(&amp;U)…</translation>
    </message>
    <message>
        <source>List the critical days, peaks and lows of the months ahead</source>
        <translation>列出未来几个月的临界日、高峰和低谷</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>导出日历(&amp;L)…</translation>
    </message>
    <message>
        <source>Save the events of the months ahead as an iCalendar file</source>
        <translation>将未来几个月的事件保存为 iCalendar 文件</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>All high</source>
        <comment>all cycles shown high, when not three</comment>
        <translation>全部皆高</translation>
    </message>
    <message>
        <source>All low</source>
        <comment>all cycles shown low, when not three</comment>
        <translation>全部皆低</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 绘图 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>导出图表</translation>
    </message>
    <message>
        <source>PNG s&amp;cale:</source>
        <translation>PNG 缩放比例(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Remind</name>
    <message>
        <source>triple critical day (physical, emotional and intellectual)</source>
        <translation>三重临界日（体力、情绪和智力）</translation>
    </message>
    <message>
        <source>double critical day (physical and emotional)</source>
        <translation>双重临界日（体力和情绪）</translation>
    </message>
    <message>
        <source>double critical day (physical and intellectual)</source>
        <translation>双重临界日（体力和智力）</translation>
    </message>
    <message>
        <source>double critical day (emotional and intellectual)</source>
        <translation>双重临界日（情绪和智力）</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>体力临界日</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>情绪临界日</translation>
    </message>
    <message>
        <source>intellectual critical day</source>
        <translation>智力临界日</translation>
    </message>
    <message>
        <source>Today, %1: %2</source>
        <translation>今天（%1）：%2</translation>
    </message>
    <message>
        <source>Tomorrow, %1: %2</source>
        <translation>明天（%1）：%2</translation>
    </message>
    <message>
        <source>Biorhythm reminder for %1</source>
        <translation>%1 的生物节律提醒</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be sent: %1</source>
        <translation>无法发送桌面通知：%1</translation>
    </message>
    <message>
        <source>no notification service is running</source>
        <translation>没有正在运行的通知服务</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Omnira Biorhyth 2.0</source>
        <translation>关于 Omnira Biorhyth 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>.</source>
        <comment>the full stop that ends an error message</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>TCalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>导出日历</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>月数(&amp;M)：</translation>
    </message>
    <message>
        <source>How many months of events the calendar holds, from the chart&apos;s first day</source>
        <translation>日历包含从图表第一天起多少个月的事件</translation>
    </message>
    <message>
        <source>&amp;Reminder on the day at:</source>
        <translation>当天提醒时间(&amp;R)：</translation>
    </message>
    <message>
        <source>Have the calendar program remind you of each event at this time of its day</source>
        <translation>让日历程序在每个事件当天的这个时间提醒您</translation>
    </message>
    <message>
        <source>From %1, the chart&apos;s first day</source>
        <translation>从图表的第一天 %1 起</translation>
    </message>
    <message>
        <source>Events shown in the list: %1</source>
        <translation>列表中显示的事件：%1</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter your data</source>
        <translation>输入您的数据</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>您的姓名：</translation>
    </message>
    <message>
        <source>The date of your birthday:</source>
        <translation>您的出生日期：</translation>
    </message>
    <message>
        <source>Click on the Drop-Down list to get the Calendar !</source>
        <translation>单击下拉列表即可打开日历！</translation>
    </message>
    <message>
        <source>Calculate from the date:</source>
        <translation>计算起始日期：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be found or read.</source>
        <translation>找不到或无法读取帮助文件“%1”。</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>Blue:Physical.  Green:Emotional.   Violet:Intellectual.</source>
        <translation>蓝色：体力。  绿色：情绪。   紫色：智力。</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>Biorhythm of %1 from %2</source>
        <translation>%1 的生物节律（自 %2 起）</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the chart to the clipboard as a picture</source>
        <translation>将图表以图片形式复制到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>将图表保存为 PNG 图片、SVG 绘图或 PDF 文档</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>打印图表(&amp;P)…</translation>
    </message>
    <message>
        <source>Print this chart alone on one page</source>
        <translation>将此图表单独打印在一页上</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>&amp;Values Under Pointer</source>
        <translation>指针处的数值(&amp;V)</translation>
    </message>
    <message>
        <source>Mark the day under the pointer and show its date and values in the status bar</source>
        <translation>标记指针下的日子，并在状态栏中显示其日期和数值</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>今天(&amp;T)</translation>
    </message>
    <message>
        <source>Mark today with a line when it lies within the chart</source>
        <translation>当今天位于图表范围内时，用一条线标出</translation>
    </message>
    <message>
        <source>C&amp;ritical Days</source>
        <translation>临界日(&amp;R)</translation>
    </message>
    <message>
        <source>Mark on the axis the days on which a cycle crosses zero</source>
        <translation>在坐标轴上标出周期穿过零线的日子</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>平均(&amp;A)</translation>
    </message>
    <message>
        <source>Draw the mean of the three cycles as a fourth curve</source>
        <translation>将三个周期的平均值绘制为第四条曲线</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Colours</source>
        <translation>色盲友好配色(&amp;B)</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart</source>
        <translation>使用色盲者也能区分的颜色绘制曲线</translation>
    </message>
    <message>
        <source>%1   Physical %2%   Emotional %3%   Intellectual %4%</source>
        <translation>%1   体力 %2%   情绪 %3%   智力 %4%</translation>
    </message>
    <message>
        <source>Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>今天，%1：体力 %2%，情绪 %3%，智力 %4%。</translation>
    </message>
    <message>
        <source>First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>第一天，%1：体力 %2%，情绪 %3%，智力 %4%。</translation>
    </message>
    <message>
        <source>Next critical days: Physical %1, Emotional %2, Intellectual %3.</source>
        <translation>下一个临界日：体力 %1，情绪 %2，智力 %3。</translation>
    </message>
    <message>
        <source>Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>与 %1 的契合度：体力 %2%，情绪 %3%，智力 %4%。</translation>
    </message>
    <message>
        <source>Co&amp;mpare With</source>
        <translation>比较对象(&amp;M)</translation>
    </message>
    <message>
        <source>Draw the curves of another open chart over this one</source>
        <translation>将另一个已打开图表的曲线叠加绘制在此图表上</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Show this chart alone</source>
        <translation>仅显示此图表</translation>
    </message>
    <message>
        <source>Draw this chart&apos;s curves over yours and show how well the two match</source>
        <translation>将此图表的曲线叠加在您的图表上，并显示两者的契合程度</translation>
    </message>
    <message>
        <source>Blue:Physical.  Orange:Emotional.   Purple:Intellectual.</source>
        <translation>蓝色：体力。  橙色：情绪。   紫红色：智力。</translation>
    </message>
    <message>
        <source>%1: %2% · %3% · %4%</source>
        <comment>name: physical, emotional, intellectual compatibility</comment>
        <translation>%1：%2% · %3% · %4%</translation>
    </message>
    <message>
        <source>Remi&amp;nd Me</source>
        <translation>提醒我(&amp;N)</translation>
    </message>
    <message>
        <source>At login, notify me when this chart file&apos;s person has a critical day today or tomorrow</source>
        <translation>登录时，如果此图表文件中的人今天或明天遇到临界日，就发出通知</translation>
    </message>
    <message>
        <source>&amp;Smooth Curves</source>
        <translation>平滑曲线(&amp;S)</translation>
    </message>
    <message>
        <source>Draw every curve as one smooth line through the exact values</source>
        <translation>将每条曲线绘制为一条经过精确数值的平滑线</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>审美</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>觉知</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>精神</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>激情</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>精通</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>智慧</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cycle&apos;s name, then its value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>name: the compatibility of each cycle shown</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cycles of a chart&apos;s description</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>Today, %1: %2.</source>
        <translation>今天，%1：%2。</translation>
    </message>
    <message>
        <source>First day, %1: %2.</source>
        <translation>第一天，%1：%2。</translation>
    </message>
    <message>
        <source>Next critical days: %1.</source>
        <translation>下一个临界日：%1。</translation>
    </message>
    <message>
        <source>Compatibility with %1: %2.</source>
        <translation>与 %1 的契合度：%2。</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>体力(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>情绪(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>智力(&amp;I)</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>直觉(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Aesthetic</source>
        <translation>审美(&amp;A)</translation>
    </message>
    <message>
        <source>A&amp;wareness</source>
        <translation>觉知(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Spiritual</source>
        <translation>精神(&amp;S)</translation>
    </message>
    <message>
        <source>Passi&amp;on</source>
        <translation>激情(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Mastery</source>
        <translation>精通(&amp;M)</translation>
    </message>
    <message>
        <source>Wis&amp;dom</source>
        <translation>智慧(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>周期(&amp;Y)</translation>
    </message>
    <message>
        <source>Choose the cycles the charts show</source>
        <translation>选择图表显示的周期</translation>
    </message>
    <message>
        <source>&amp;Days Shown</source>
        <translation>显示天数(&amp;D)</translation>
    </message>
    <message>
        <source>Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>选择图表显示的天数（Ctrl+加号，Ctrl+减号）</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <comment>a chart&apos;s span; %1 is the number with its access key</comment>
        <translation>%1 天</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New|Show a new biorhythm</source>
        <translation>新建|显示新的生物节律</translation>
    </message>
    <message>
        <source>Open|Open a biorhythm from a file</source>
        <translation>打开|从文件打开生物节律</translation>
    </message>
    <message>
        <source>Save|Save to a file</source>
        <translation>保存|保存到文件</translation>
    </message>
    <message>
        <source>Print|Print a biorhythm</source>
        <translation>打印|打印生物节律</translation>
    </message>
    <message>
        <source>About|About the Program</source>
        <translation>关于|关于本程序</translation>
    </message>
    <message>
        <source>Help|Help me!!!!</source>
        <translation>帮助|帮帮我！！！！</translation>
    </message>
    <message>
        <source>Exit|Exit the Omnira Biorhythm</source>
        <translation>退出|退出 Omnira Biorhythm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>文件相关命令</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>窗口相关命令，如平铺和层叠</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>帮助主题</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new biorhythm</source>
        <translation>创建新的生物节律</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open an existing biorhythm</source>
        <translation>打开已有的生物节律</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save current biorhythm</source>
        <translation>保存当前生物节律</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation>打印活动窗口</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exits the Program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>层叠排列窗口</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>平铺(&amp;T)</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>平铺排列窗口，互不重叠</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>排列图标(&amp;A)</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>在主窗口底部排列窗口图标</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>全部最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>最小化所有窗口</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>显示帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>OMQFiles(*.omq)|*.omq</source>
        <translation>OMQ 文件 (*.omq)|*.omq</translation>
    </message>
    <message>
        <source>OMQFiles (*.omq)|*.omq</source>
        <translation>OMQ 文件 (*.omq)|*.omq</translation>
    </message>
</context>
<context>
    <name>TPreferences</name>
    <message>
        <source>Settings not read: %1</source>
        <translation>未读取设置：%1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>未保存设置：%1</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Reminders at login not set up: %1</source>
        <translation>未能设置登录时的提醒：%1</translation>
    </message>
    <message>
        <source>Reminders at login not turned off: %1</source>
        <translation>未能关闭登录时的提醒：%1</translation>
    </message>
</context>
<context>
    <name>TUpcoming</name>
    <message>
        <source>Upcoming Days</source>
        <translation>未来日程</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>月数(&amp;M)：</translation>
    </message>
    <message>
        <source>How far ahead the list goes from the chart&apos;s first day</source>
        <translation>列表从图表第一天起延续多远</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 个月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 个月</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>排序依据(&amp;B)：</translation>
    </message>
    <message>
        <source>The column that orders the list; a click on a column&apos;s heading does the same</source>
        <translation>列表按此列排序；单击列标题效果相同</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>降序(&amp;G)</translation>
    </message>
    <message>
        <source>Order the list from the highest or latest down</source>
        <translation>将列表按从最高或最晚往下的顺序排列</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>&amp;Critical days</source>
        <translation>临界日(&amp;C)</translation>
    </message>
    <message>
        <source>Days on which one cycle crosses zero</source>
        <translation>一个周期穿过零点的日子</translation>
    </message>
    <message>
        <source>&amp;Double and triple critical days</source>
        <translation>双重和三重临界日(&amp;D)</translation>
    </message>
    <message>
        <source>Days on which two or all three cycles cross zero</source>
        <translation>两个或全部三个周期穿过零点的日子</translation>
    </message>
    <message>
        <source>&amp;Peaks and lows</source>
        <translation>高峰和低谷(&amp;P)</translation>
    </message>
    <message>
        <source>The highest and the lowest day of each cycle&apos;s period</source>
        <translation>每个周期中最高和最低的一天</translation>
    </message>
    <message>
        <source>All three &amp;high or low</source>
        <translation>三者皆高或皆低(&amp;H)</translation>
    </message>
    <message>
        <source>Days on which all three cycles stand at +80% or above, or at -80% or below</source>
        <translation>三个周期都在 +80% 或以上，或都在 -80% 或以下的日子</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>事件(&amp;E)：</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all rows when none is selected, as text with tabs</source>
        <translation>将选中的行（未选中时为全部行）复制为以制表符分隔的文本</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>打印(&amp;R)…</translation>
    </message>
    <message>
        <source>Print the list as it is shown</source>
        <translation>按显示的样子打印列表</translation>
    </message>
    <message>
        <source>Export C&amp;SV…</source>
        <translation>导出 CSV(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the list as it is shown as a CSV file for spreadsheets</source>
        <translation>将显示的列表保存为供电子表格使用的 CSV 文件</translation>
    </message>
    <message>
        <source>Export &amp;iCalendar…</source>
        <translation>导出 iCalendar(&amp;I)…</translation>
    </message>
    <message>
        <source>Save the events shown as a calendar file that calendar programs import</source>
        <translation>将显示的事件保存为日历程序可导入的日历文件</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Upcoming Days of %1</source>
        <translation>%1 的未来日程</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Upcoming days: %1</source>
        <translation>未来日程：%1</translation>
    </message>
    <message>
        <source>Upcoming days of %1: %2</source>
        <translation>%1 的未来日程：%2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All &amp;high or low</source>
        <translation>全部皆高或皆低(&amp;H)</translation>
    </message>
    <message>
        <source>Days on which all the cycles shown stand at +80% or above, or at -80% or below</source>
        <translation>显示的周期都在 +80% 或以上，或都在 -80% 或以下的日子</translation>
    </message>
    <message>
        <source>Days on which two or more cycles cross zero</source>
        <translation>两个或更多周期穿过零点的日子</translation>
    </message>
</context>
<context>
    <name>TUpcomingModel</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>周期</translation>
    </message>
</context>
</TS>
