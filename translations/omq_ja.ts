<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数値の入力が無効です</translation>
    </message>
    <message>
        <source>I/O error %d</source>
        <translation>入出力エラー %d</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid date</source>
        <translation>「%s」は有効な日付ではありません</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>「%s」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>The date of your birthday cannot be higher than the starting date!Please enter a new date!</source>
        <translation>誕生日を開始日より後にすることはできません。新しい日付を入力してください。</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>既定のプリンターが選択されていません</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>選択されたプリンターは無効です</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>印刷中です</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>行が長すぎます</translation>
    </message>
    <message>
        <source>&apos;%s&apos; has no picture type: end its name in .png, .svg or .pdf</source>
        <translation>「%s」には画像の種類がありません。名前の末尾を .png、.svg、.pdf のいずれかにしてください</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384</source>
        <translation>「%s」は有効なサイズではありません。幅x高さを 414x184 のように、21x1 から 16384x16384 までの範囲で指定してください</translation>
    </message>
    <message>
        <source>--export needs a chart file, or --name, --birth and --start</source>
        <translation>--export にはグラフ ファイル、または --name、--birth、--start が必要です</translation>
    </message>
    <message>
        <source>--export draws one chart: give one chart file, or --name, --birth and --start</source>
        <translation>--export で描画するグラフは 1 つだけです。グラフ ファイルを 1 つ指定するか、--name、--birth、--start を指定してください</translation>
    </message>
    <message>
        <source>%s works only with --export</source>
        <translation>%s は --export と一緒にしか使用できません</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size</source>
        <translation>この大きさの画像を作成するにはメモリが足りません</translation>
    </message>
    <message>
        <source>The days must lie within the years 1601 to 9999</source>
        <translation>日付は1601年から9999年の範囲内にしてください</translation>
    </message>
    <message>
        <source>The first day cannot be later than the last day</source>
        <translation>最初の日を最後の日より後にすることはできません</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>File locked by another program</source>
        <translation>ファイルは別のプログラムによってロックされています</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>--remind takes no chart files and no other options</source>
        <translation>--remind にはグラフファイルもほかのオプションも指定できません</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid number of months: give a whole number from 1 to 1200</source>
        <translation>「%s」は有効な月数ではありません。1 から 1200 までの整数を指定してください</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59</source>
        <translation>「%s」は有効な時刻ではありません。時と分を HH:MM の形で、00:00 から 23:59 までで指定してください</translation>
    </message>
    <message>
        <source>--calendar needs a chart file, or --name and --birth</source>
        <translation>--calendar にはグラフ ファイル、または --name と --birth が必要です</translation>
    </message>
    <message>
        <source>--calendar covers one chart: give one chart file, or --name and --birth with an optional --start</source>
        <translation>--calendar が扱うのは 1 つのグラフです。グラフ ファイルを 1 つ、または --name と --birth を指定してください (--start は省略できます)。</translation>
    </message>
    <message>
        <source>%s works only with --calendar</source>
        <translation>%s は --calendar と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>--export and --calendar cannot be given together</source>
        <translation>--export と --calendar は同時に指定できません</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas</source>
        <translation>&apos;%s&apos; はサイクルではありません: physical, emotional, intellectual, intuitive, aesthetic, awareness, spiritual, passion, mastery, wisdom のうち 1 つ以上をコンマ区切りで指定してください</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a span: give 7, 14, 30, 60, 90, 180 or 365 days</source>
        <translation>&apos;%s&apos; は期間ではありません: 7、14、30、60、90、180、365 日のいずれかを指定してください</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid scale: give a number from 1 to 4, such as 2 or 1.5</source>
        <translation>「%s」は有効な倍率ではありません。2 や 1.5 のように、1 から 4 までの数を指定してください</translation>
    </message>
    <message>
        <source>At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side</source>
        <translation>この倍率では画像が %s ピクセルになります。一辺 16384 ピクセルまでになるよう、サイズか倍率を小さくしてください</translation>
    </message>
    <message>
        <source>--scale works only with a .png picture</source>
        <translation>--scale は .png 画像にしか使用できません</translation>
    </message>
    <message>
        <source>&apos;%s&apos; cannot be loaded: printing and SVG pictures need it</source>
        <translation>「%s」を読み込めません：印刷と SVG 画像に必要です</translation>
    </message>
</context>
<context>
    <name>Planning</name>
    <message>
        <source>Physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>要注意日</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>二重要注意日</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>三重要注意日</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>All three high</source>
        <translation>3 つとも高調</translation>
    </message>
    <message>
        <source>All three low</source>
        <translation>3 つとも低調</translation>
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
        <translation>身体 %1、感情 %2、知性 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an event, then the cycles it names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a person, then an event</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Biorhythm</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>&amp;Upcoming Days…</source>
        <translation>今後の予定日(&amp;U)…</translation>
    </message>
    <message>
        <source>List the critical days, peaks and lows of the months ahead</source>
        <translation>今後数か月の要注意日、最高と最低を一覧にします</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>カレンダーのエクスポート(&amp;L)…</translation>
    </message>
    <message>
        <source>Save the events of the months ahead as an iCalendar file</source>
        <translation>今後数か月のイベントを iCalendar ファイルとして保存します</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>All high</source>
        <comment>all cycles shown high, when not three</comment>
        <translation>すべて高調</translation>
    </message>
    <message>
        <source>All low</source>
        <comment>all cycles shown low, when not three</comment>
        <translation>すべて低調</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 描画 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>グラフのエクスポート</translation>
    </message>
    <message>
        <source>PNG s&amp;cale:</source>
        <translation>PNG の倍率(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Remind</name>
    <message>
        <source>triple critical day (physical, emotional and intellectual)</source>
        <translation>三重の要注意日（身体・感情・知性）</translation>
    </message>
    <message>
        <source>double critical day (physical and emotional)</source>
        <translation>二重の要注意日（身体・感情）</translation>
    </message>
    <message>
        <source>double critical day (physical and intellectual)</source>
        <translation>二重の要注意日（身体・知性）</translation>
    </message>
    <message>
        <source>double critical day (emotional and intellectual)</source>
        <translation>二重の要注意日（感情・知性）</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>身体の要注意日</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>感情の要注意日</translation>
    </message>
    <message>
        <source>intellectual critical day</source>
        <translation>知性の要注意日</translation>
    </message>
    <message>
        <source>Today, %1: %2</source>
        <translation>今日（%1）：%2</translation>
    </message>
    <message>
        <source>Tomorrow, %1: %2</source>
        <translation>明日（%1）：%2</translation>
    </message>
    <message>
        <source>Biorhythm reminder for %1</source>
        <translation>%1 さんのバイオリズムのお知らせ</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be sent: %1</source>
        <translation>デスクトップ通知を送信できません：%1</translation>
    </message>
    <message>
        <source>no notification service is running</source>
        <translation>通知サービスが動作していません</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Omnira Biorhyth 2.0</source>
        <translation>Omnira Biorhyth 2.0 について</translation>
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
        <translation>。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>TCalendarExport</name>
    <message>
        <source>Export Calendar</source>
        <translation>カレンダーのエクスポート</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>月数(&amp;M):</translation>
    </message>
    <message>
        <source>How many months of events the calendar holds, from the chart&apos;s first day</source>
        <translation>グラフの初日から何か月分のイベントをカレンダーに入れるか</translation>
    </message>
    <message>
        <source>&amp;Reminder on the day at:</source>
        <translation>当日のリマインダー(&amp;R):</translation>
    </message>
    <message>
        <source>Have the calendar program remind you of each event at this time of its day</source>
        <translation>各イベントの日のこの時刻に、カレンダー プログラムが知らせます</translation>
    </message>
    <message>
        <source>From %1, the chart&apos;s first day</source>
        <translation>グラフの初日 %1 から</translation>
    </message>
    <message>
        <source>Events shown in the list: %1</source>
        <translation>一覧に表示されているイベント: %1</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>iCalendar ファイル (*.ics)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Enter your data</source>
        <translation>データの入力</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>お名前：</translation>
    </message>
    <message>
        <source>The date of your birthday:</source>
        <translation>誕生日：</translation>
    </message>
    <message>
        <source>Click on the Drop-Down list to get the Calendar !</source>
        <translation>ドロップダウン リストをクリックするとカレンダーが表示されます</translation>
    </message>
    <message>
        <source>Calculate from the date:</source>
        <translation>計算の開始日：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be found or read.</source>
        <translation>ヘルプ ファイル「%1」が見つからないか、読み込めません。</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>Blue:Physical.  Green:Emotional.   Violet:Intellectual.</source>
        <translation>青：身体。  緑：感情。   紫：知性。</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>Biorhythm of %1 from %2</source>
        <translation>%1 のバイオリズム（%2 から）</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the chart to the clipboard as a picture</source>
        <translation>グラフを画像としてクリップボードにコピーします</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture, an SVG drawing or a PDF document</source>
        <translation>グラフを PNG 画像、SVG 描画、または PDF 文書として保存します</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>グラフの印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Print this chart alone on one page</source>
        <translation>このグラフだけを 1 ページに印刷します</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>&amp;Values Under Pointer</source>
        <translation>ポインター位置の値(&amp;V)</translation>
    </message>
    <message>
        <source>Mark the day under the pointer and show its date and values in the status bar</source>
        <translation>ポインターの下の日に印を付け、その日付と値をステータス バーに表示します</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>今日(&amp;T)</translation>
    </message>
    <message>
        <source>Mark today with a line when it lies within the chart</source>
        <translation>今日がグラフの範囲内にあるとき、線で示します</translation>
    </message>
    <message>
        <source>C&amp;ritical Days</source>
        <translation>要注意日(&amp;R)</translation>
    </message>
    <message>
        <source>Mark on the axis the days on which a cycle crosses zero</source>
        <translation>周期がゼロを横切る日を軸上に示します</translation>
    </message>
    <message>
        <source>&amp;Average</source>
        <translation>平均(&amp;A)</translation>
    </message>
    <message>
        <source>Draw the mean of the three cycles as a fourth curve</source>
        <translation>3 つの周期の平均を 4 本目の曲線として描画します</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Colours</source>
        <translation>色覚に配慮した配色(&amp;B)</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart</source>
        <translation>色覚に障害がある人にも見分けやすい色で曲線を描画します</translation>
    </message>
    <message>
        <source>%1   Physical %2%   Emotional %3%   Intellectual %4%</source>
        <translation>%1   身体 %2%   感情 %3%   知性 %4%</translation>
    </message>
    <message>
        <source>Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>今日（%1）：身体 %2%、感情 %3%、知性 %4%。</translation>
    </message>
    <message>
        <source>First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>初日（%1）：身体 %2%、感情 %3%、知性 %4%。</translation>
    </message>
    <message>
        <source>Next critical days: Physical %1, Emotional %2, Intellectual %3.</source>
        <translation>次の要注意日：身体 %1、感情 %2、知性 %3。</translation>
    </message>
    <message>
        <source>Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.</source>
        <translation>%1 との相性：身体 %2%、感情 %3%、知性 %4%。</translation>
    </message>
    <message>
        <source>Co&amp;mpare With</source>
        <translation>比較対象(&amp;M)</translation>
    </message>
    <message>
        <source>Draw the curves of another open chart over this one</source>
        <translation>開いている別のグラフの曲線をこのグラフに重ねて描画します</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Show this chart alone</source>
        <translation>このグラフだけを表示します</translation>
    </message>
    <message>
        <source>Draw this chart&apos;s curves over yours and show how well the two match</source>
        <translation>このグラフの曲線をあなたのグラフに重ねて描画し、2 つの相性を表示します</translation>
    </message>
    <message>
        <source>Blue:Physical.  Orange:Emotional.   Purple:Intellectual.</source>
        <translation>青：身体。  橙：感情。   赤紫：知性。</translation>
    </message>
    <message>
        <source>%1: %2% · %3% · %4%</source>
        <comment>name: physical, emotional, intellectual compatibility</comment>
        <translation>%1：%2% · %3% · %4%</translation>
    </message>
    <message>
        <source>Remi&amp;nd Me</source>
        <translation>リマインダー(&amp;N)</translation>
    </message>
    <message>
        <source>At login, notify me when this chart file&apos;s person has a critical day today or tomorrow</source>
        <translation>ログイン時に、このグラフファイルの人が今日か明日に要注意日を迎えるときに通知します</translation>
    </message>
    <message>
        <source>&amp;Smooth Curves</source>
        <translation>滑らかな曲線(&amp;S)</translation>
    </message>
    <message>
        <source>Draw every curve as one smooth line through the exact values</source>
        <translation>各曲線を正確な値を通る1本の滑らかな線で描きます</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直観</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>美的</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>意識</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>精神</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>情熱</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>熟達</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>知恵</translation>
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
        <translation>、</translation>
    </message>
    <message>
        <source>Today, %1: %2.</source>
        <translation>今日（%1）：%2。</translation>
    </message>
    <message>
        <source>First day, %1: %2.</source>
        <translation>初日（%1）：%2。</translation>
    </message>
    <message>
        <source>Next critical days: %1.</source>
        <translation>次の要注意日：%1。</translation>
    </message>
    <message>
        <source>Compatibility with %1: %2.</source>
        <translation>%1 との相性：%2。</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>身体(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>感情(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>知性(&amp;I)</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>直観(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Aesthetic</source>
        <translation>美的(&amp;A)</translation>
    </message>
    <message>
        <source>A&amp;wareness</source>
        <translation>意識(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Spiritual</source>
        <translation>精神(&amp;S)</translation>
    </message>
    <message>
        <source>Passi&amp;on</source>
        <translation>情熱(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Mastery</source>
        <translation>熟達(&amp;M)</translation>
    </message>
    <message>
        <source>Wis&amp;dom</source>
        <translation>知恵(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>周期(&amp;Y)</translation>
    </message>
    <message>
        <source>Choose the cycles the charts show</source>
        <translation>グラフに表示する周期を選びます</translation>
    </message>
    <message>
        <source>&amp;Days Shown</source>
        <translation>表示日数(&amp;D)</translation>
    </message>
    <message>
        <source>Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>グラフに表示する日数を選びます（Ctrl+プラス、Ctrl+マイナス）</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <comment>a chart&apos;s span; %1 is the number with its access key</comment>
        <translation>%1 日</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New|Show a new biorhythm</source>
        <translation>新規|新しいバイオリズムを表示します</translation>
    </message>
    <message>
        <source>Open|Open a biorhythm from a file</source>
        <translation>開く|ファイルからバイオリズムを開きます</translation>
    </message>
    <message>
        <source>Save|Save to a file</source>
        <translation>保存|ファイルに保存します</translation>
    </message>
    <message>
        <source>Print|Print a biorhythm</source>
        <translation>印刷|バイオリズムを印刷します</translation>
    </message>
    <message>
        <source>About|About the Program</source>
        <translation>バージョン情報|このプログラムについて</translation>
    </message>
    <message>
        <source>Help|Help me!!!!</source>
        <translation>ヘルプ|助けて！！！！</translation>
    </message>
    <message>
        <source>Exit|Exit the Omnira Biorhythm</source>
        <translation>終了|Omnira Biorhythm を終了します</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>ファイルに関するコマンド</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Window related commands such as Tile and Cascade</source>
        <translation>並べて表示や重ねて表示など、ウィンドウに関するコマンド</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>ヘルプ トピック</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new biorhythm</source>
        <translation>新しいバイオリズムを作成します</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open an existing biorhythm</source>
        <translation>既存のバイオリズムを開きます</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save current biorhythm</source>
        <translation>現在のバイオリズムを保存します</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation>アクティブ ウィンドウを印刷します</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exits the Program</source>
        <translation>プログラムを終了します</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>重ねて表示(&amp;C)</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>ウィンドウを重ねて並べます</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>並べて表示(&amp;T)</translation>
    </message>
    <message>
        <source>Arrange windows without overlap</source>
        <translation>ウィンドウを重ならないように並べます</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>アイコンの整列(&amp;A)</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>ウィンドウのアイコンをメイン ウィンドウの下部に整列します</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>すべて最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>すべてのウィンドウを最小化します</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>ヘルプを表示します</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>OMQFiles(*.omq)|*.omq</source>
        <translation>OMQ ファイル (*.omq)|*.omq</translation>
    </message>
    <message>
        <source>OMQFiles (*.omq)|*.omq</source>
        <translation>OMQ ファイル (*.omq)|*.omq</translation>
    </message>
</context>
<context>
    <name>TPreferences</name>
    <message>
        <source>Settings not read: %1</source>
        <translation>設定を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>Reminders at login not set up: %1</source>
        <translation>ログイン時のお知らせを設定できませんでした：%1</translation>
    </message>
    <message>
        <source>Reminders at login not turned off: %1</source>
        <translation>ログイン時のお知らせを解除できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>TUpcoming</name>
    <message>
        <source>Upcoming Days</source>
        <translation>今後の予定日</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>表示する月数(&amp;M):</translation>
    </message>
    <message>
        <source>How far ahead the list goes from the chart&apos;s first day</source>
        <translation>グラフの初日から一覧がどこまで続くか</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 か月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 か月</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>並べ替え(&amp;B):</translation>
    </message>
    <message>
        <source>The column that orders the list; a click on a column&apos;s heading does the same</source>
        <translation>一覧を並べる列です。列の見出しをクリックしても同じです</translation>
    </message>
    <message>
        <source>Descendin&amp;g</source>
        <translation>降順(&amp;G)</translation>
    </message>
    <message>
        <source>Order the list from the highest or latest down</source>
        <translation>一覧を最も高い値または最も遅い日から順に並べます</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>&amp;Critical days</source>
        <translation>要注意日(&amp;C)</translation>
    </message>
    <message>
        <source>Days on which one cycle crosses zero</source>
        <translation>1 つの周期がゼロを横切る日</translation>
    </message>
    <message>
        <source>&amp;Double and triple critical days</source>
        <translation>二重・三重の要注意日(&amp;D)</translation>
    </message>
    <message>
        <source>Days on which two or all three cycles cross zero</source>
        <translation>2 つまたは 3 つの周期がゼロを横切る日</translation>
    </message>
    <message>
        <source>&amp;Peaks and lows</source>
        <translation>最高と最低(&amp;P)</translation>
    </message>
    <message>
        <source>The highest and the lowest day of each cycle&apos;s period</source>
        <translation>各周期の 1 周期のうち最も高い日と最も低い日</translation>
    </message>
    <message>
        <source>All three &amp;high or low</source>
        <translation>3 つとも高い・低い日(&amp;H)</translation>
    </message>
    <message>
        <source>Days on which all three cycles stand at +80% or above, or at -80% or below</source>
        <translation>3 つの周期がすべて +80% 以上、またはすべて -80% 以下の日</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>イベント(&amp;E):</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>コピー(&amp;O)</translation>
    </message>
    <message>
        <source>Copy the selected rows, or all rows when none is selected, as text with tabs</source>
        <translation>選択した行を、選択がなければすべての行を、タブ区切りのテキストとしてコピーします</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>印刷(&amp;R)…</translation>
    </message>
    <message>
        <source>Print the list as it is shown</source>
        <translation>表示されているとおりに一覧を印刷します</translation>
    </message>
    <message>
        <source>Export C&amp;SV…</source>
        <translation>CSV のエクスポート(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the list as it is shown as a CSV file for spreadsheets</source>
        <translation>表示されているとおりの一覧を、表計算ソフト用の CSV ファイルとして保存します</translation>
    </message>
    <message>
        <source>Export &amp;iCalendar…</source>
        <translation>iCalendar のエクスポート(&amp;I)…</translation>
    </message>
    <message>
        <source>Save the events shown as a calendar file that calendar programs import</source>
        <translation>表示されているイベントを、カレンダー プログラムで取り込めるカレンダー ファイルとして保存します</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Upcoming Days of %1</source>
        <translation>%1 の今後の予定日</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>Upcoming days: %1</source>
        <translation>今後の予定日: %1</translation>
    </message>
    <message>
        <source>Upcoming days of %1: %2</source>
        <translation>%1 の今後の予定日: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV のエクスポート</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>All &amp;high or low</source>
        <translation>すべて高い・低い日(&amp;H)</translation>
    </message>
    <message>
        <source>Days on which all the cycles shown stand at +80% or above, or at -80% or below</source>
        <translation>表示中の周期がすべて +80% 以上、またはすべて -80% 以下の日</translation>
    </message>
    <message>
        <source>Days on which two or more cycles cross zero</source>
        <translation>2 つ以上の周期がゼロを横切る日</translation>
    </message>
</context>
<context>
    <name>TUpcomingModel</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>周期</translation>
    </message>
</context>
</TS>
