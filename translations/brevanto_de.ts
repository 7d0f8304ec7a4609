<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title in the main window&apos;s menu bar, which is 318 pixels wide with three menus: at most about 10 characters. &amp; marks the Alt key letter; use one not used by the other menus.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Clinic Report…</source>
        <translation>Klinikbericht…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Back Up Data…</source>
        <translation>Daten sichern…</translation>
    </message>
    <message>
        <source>Restore Data…</source>
        <translation>Daten wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>&amp; marks the letter that chooses the item while the File menu is open.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Diary</source>
        <extracomment>Menu title beside File and Help in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+D).</extracomment>
        <translation>&amp;Tagebuch</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Tagebuch öffnen</translation>
    </message>
    <message>
        <source>Log Calculation…</source>
        <translation>Berechnung eintragen…</translation>
    </message>
    <message>
        <source>Log Ticked Foods</source>
        <translation>Angehakte Lebensmittel eintragen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Blood Levels</source>
        <translatorcomment>Term: &apos;Blutwerte&apos; (blood levels), as German metabolic clinics call the measured amino acid levels; a single level is &apos;Leucinwert&apos;/&apos;Leucin im Blut&apos;. Used throughout.</translatorcomment>
        <translation>Blutwerte</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translatorcomment>Term: &apos;Nährwerttabelle&apos; for the food reference (USDA measurements), the usual German name for a food composition table; used throughout.</translatorcomment>
        <translation>Nährwerttabelle</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title beside File and Diary in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+H).</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Legal and About</source>
        <translation>Rechtliches und Info</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Calculator</source>
        <extracomment>Toolbar button caption under a 32-pixel picture: at most about 12 characters.</extracomment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Meals</source>
        <extracomment>Toolbar button caption under a 32-pixel picture: at most about 12 characters.</extracomment>
        <translation>Mahlzeiten</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>The data were backed up to %1.</source>
        <extracomment>%1 is the backup file&apos;s full path.</extracomment>
        <translation>Die Daten wurden in %1 gesichert.</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>kein Datenordner</translation>
    </message>
    <message>
        <source>The backup could not be made. Error: %1</source>
        <translation>Die Sicherung konnte nicht erstellt werden. Fehler: %1</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file itself.</source>
        <translation>Die Sicherung konnte nicht erstellt werden: Wählen Sie eine andere Datei als die Datendatei selbst.</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file&apos;s journal.</source>
        <translation>Die Sicherung konnte nicht erstellt werden: Wählen Sie eine andere Datei als das Journal der Datendatei.</translation>
    </message>
    <message>
        <source>The backup could not be made: the data file is damaged (integrity check: %1).</source>
        <translation>Die Sicherung konnte nicht erstellt werden: Die Datendatei ist beschädigt (Integritätsprüfung: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored. Error: %1</source>
        <translation>Die Datei kann nicht wiederhergestellt werden. Fehler: %1</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is a folder, not a file.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an ordinary file (it is a pipe, a socket or a device).</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist keine gewöhnliche Datei (sondern eine Pipe, ein Socket oder ein Gerät).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is incomplete (shorter than its header says).</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist unvollständig (kürzer, als ihr Kopf angibt).</translation>
    </message>
    <message>
        <source>The file cannot be restored: the data folder does not have enough free space for it (it needs %1).</source>
        <extracomment>%1 is a size such as &quot;12.5 MB&quot;.</extracomment>
        <translation>Die Datei kann nicht wiederhergestellt werden: Im Datenordner ist nicht genug freier Speicherplatz dafür (benötigt werden %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an SQLite database.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is damaged (integrity check: %1).</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist beschädigt (Integritätsprüfung: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (no table %1).</source>
        <extracomment>%1 is a table&apos;s name in the file, left as it is.</extracomment>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist keine Brevanto-Datendatei (Tabelle %1 fehlt).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (table %1 has no column %2).</source>
        <extracomment>%1 is a table&apos;s name and %2 a column&apos;s name in the file, left as they are.</extracomment>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist keine Brevanto-Datendatei (in Tabelle %1 fehlt die Spalte %2).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a trigger (%1) that Brevanto does not make.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie enthält einen Trigger (%1), den Brevanto nicht anlegt.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a view (%1) that Brevanto does not make.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie enthält eine Sicht (%1), die Brevanto nicht anlegt.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds an index (%1) that Brevanto does not make.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie enthält einen Index (%1), den Brevanto nicht anlegt.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a virtual table (%1) that Brevanto does not make.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie enthält eine virtuelle Tabelle (%1), die Brevanto nicht anlegt.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a table (%1) that Brevanto does not make.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie enthält eine Tabelle (%1), die Brevanto nicht anlegt.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it was made by a newer version of Brevanto.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie wurde von einer neueren Brevanto-Version erstellt.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is the data file itself.</source>
        <translation>Die Datei kann nicht wiederhergestellt werden: Sie ist die Datendatei selbst.</translation>
    </message>
    <message>
        <source>The data could not be restored. Error: %1</source>
        <translation>Die Daten konnten nicht wiederhergestellt werden. Fehler: %1</translation>
    </message>
    <message>
        <source>Replace the current data (%1) with the data in %2 (%3)?

The current data will be kept as %4, so this can be undone by restoring that file.</source>
        <extracomment>%1 and %3 describe the current data and the backup (&quot;last diary day …, 42 foods&quot;), %2 is the backup&apos;s path, %4 the path the current data are kept under.</extracomment>
        <translation>Die aktuellen Daten (%1) durch die Daten in %2 (%3) ersetzen?

Die aktuellen Daten werden als %4 aufbewahrt; Sie können dies also rückgängig machen, indem Sie diese Datei wiederherstellen.</translation>
    </message>
    <message>
        <source>last diary day %1, %2</source>
        <extracomment>Describes a data file inside the restore question: %1 is a date, %2 &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>letzter Tagebuchtag %1, %2</translation>
    </message>
    <message>
        <source>no diary entries, %1</source>
        <extracomment>Describes a data file inside the restore question: %1 is &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>keine Tagebucheinträge, %1</translation>
    </message>
    <message>
        <source>1 food</source>
        <translation>1 Lebensmittel</translation>
    </message>
    <message>
        <source>%1 foods</source>
        <translation>%1 Lebensmittel</translation>
    </message>
    <message>
        <source>which could not be read: %1</source>
        <extracomment>Describes a data file inside the restore question: %1 is the system&apos;s reason.</extracomment>
        <translation>die nicht gelesen werden konnten: %1</translation>
    </message>
    <message>
        <source>The data were restored from %1. The data as they were before are kept in %2.</source>
        <translation>Die Daten wurden aus %1 wiederhergestellt. Die Daten wie zuvor sind in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The data were restored from %1.</source>
        <translation>Die Daten wurden aus %1 wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>blood</name>
    <message>
        <source>leucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The leucine level must be ...&quot;).</extracomment>
        <translatorcomment>Term: &apos;Leucin&apos;, the German spelling used by metabolic clinics and diet lists; used throughout.</translatorcomment>
        <translation>Leucin</translation>
    </message>
    <message>
        <source>isoleucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The isoleucine level must be ...&quot;).</extracomment>
        <translation>Isoleucin</translation>
    </message>
    <message>
        <source>valine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The valine level must be ...&quot;).</extracomment>
        <translation>Valin</translation>
    </message>
    <message>
        <source>alloisoleucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The alloisoleucine level must be ...&quot;).</extracomment>
        <translation>Alloisoleucin</translation>
    </message>
    <message>
        <source>Leucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Leucin</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Isoleucin</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Valin</translation>
    </message>
    <message>
        <source>Alloisoleucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Alloisoleucin</translation>
    </message>
    <message>
        <source>below the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translatorcomment>Term: &apos;Zielbereich&apos; (target range), the German clinics&apos; word for the range the blood levels should lie in; used throughout.</translatorcomment>
        <translation>unterhalb des Zielbereichs</translation>
    </message>
    <message>
        <source>within the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>innerhalb des Zielbereichs</translation>
    </message>
    <message>
        <source>above the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>oberhalb des Zielbereichs</translation>
    </message>
    <message>
        <source>Type the day as year-month-day, for example 2024-05-01.</source>
        <translation>Geben Sie den Tag als Jahr-Monat-Tag ein, zum Beispiel 2024-05-01.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 08:30.</source>
        <translation>Geben Sie die Uhrzeit in Stunden und Minuten ein, zum Beispiel 08:30.</translation>
    </message>
    <message>
        <source>Type the leucine level as a number, 0 or more, for example 250. Nothing was saved.</source>
        <translation>Geben Sie den Leucinwert als Zahl ein, 0 oder mehr, zum Beispiel 250. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The %1 level must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <extracomment>%1 is an amino acid&apos;s name as it reads mid-sentence: isoleucine, valine or alloisoleucine.</extracomment>
        <translation>Der Wert für %1 muss eine Zahl sein, 0 oder mehr, oder leer bleiben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The levels are too large to save.</source>
        <translation>Die Werte sind zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>Each end of the target range must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <translation>Jedes Ende des Zielbereichs muss eine Zahl sein, 0 oder mehr, oder leer bleiben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The low end of the target range must not be above its high end. Nothing was saved.</source>
        <translation>Das untere Ende des Zielbereichs darf nicht über dem oberen liegen. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>blood::SampleModel</name>
    <message>
        <source>below</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is below it. One short word, as narrow as the column.</extracomment>
        <translation>unterhalb</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is within it. One short word, as narrow as the column.</extracomment>
        <translation>innerhalb</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is above it. One short word, as narrow as the column.</extracomment>
        <translation>oberhalb</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the blood sample was taken.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column heading: the time the blood sample was taken.</extracomment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>Column heading over &quot;below&quot;, &quot;within&quot; or &quot;above&quot; the leucine target range.</extracomment>
        <translation>Zielbereich</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Column heading: the user&apos;s note on the sample.</extracomment>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>brevanto</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failed read or save of the data file; %1 is the reason, often SQLite&apos;s own English text.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>the data file was replaced (restored from a backup) while saving; nothing was saved. Please try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>Die Datendatei wurde beim Speichern ersetzt (aus einer Sicherung wiederhergestellt); es wurde nichts gespeichert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>an earlier save was cut off, and it cannot be undone while the data file or its folder is read-only; nothing was changed. Make them writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>Ein früheres Speichern wurde abgebrochen und lässt sich nicht zurücknehmen, solange die Datendatei oder ihr Ordner schreibgeschützt ist; es wurde nichts geändert. Machen Sie beide beschreibbar und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the data file&apos;s write-ahead log cannot be used while the data folder is read-only; nothing was changed. Make the folder writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter. The write-ahead log is SQLite&apos;s journal file beside the data file.</extracomment>
        <translation>Das Write-Ahead-Log der Datendatei kann nicht verwendet werden, solange der Datenordner schreibgeschützt ist; es wurde nichts geändert. Machen Sie den Ordner beschreibbar und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>calc_leucine</name>
    <message>
        <source>Leu. %1mg, Exchange %2</source>
        <extracomment>The calculator&apos;s result in a box of about 250 pixels: &quot;Leu.&quot; is leucine, %1 its milligrams, %2 the leucine exchanges (30 mg of leucine each). Keep it short.</extracomment>
        <translatorcomment>AE = Austauscheinheit (leucine exchange, 30 mg leucine), the abbreviation German diet lists use.</translatorcomment>
        <translation>Leu. %1 mg, AE %2</translation>
    </message>
</context>
<context>
    <name>clinic_report</name>
    <message>
        <source>below</source>
        <extracomment>A blood sample&apos;s place against the target range: below it. A table cell.</extracomment>
        <translation>unterhalb</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>A blood sample&apos;s place against the target range: within it. A table cell.</extracomment>
        <translation>innerhalb</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>A blood sample&apos;s place against the target range: above it. A table cell.</extracomment>
        <translation>oberhalb</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>A day&apos;s isoleucine or valine in mg (%1) from %2 of its %3 diary entries. A table cell.</extracomment>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.
----------
A column heading of the report&apos;s table of blood samples.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translation>Leucin (mg)</translation>
    </message>
    <message>
        <source>Allowance (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translation>Tagesmenge (mg)</translation>
    </message>
    <message>
        <source>Difference (mg)</source>
        <extracomment>A column heading: leucine eaten less the day&apos;s allowance.</extracomment>
        <translation>Differenz (mg)</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>A column heading: whether the day went over its allowance.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Nothing was logged in the diary in this period.</source>
        <translation>In diesem Zeitraum wurde nichts ins Tagebuch eingetragen.</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucin (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valin (mg)</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>The &quot;Over&quot; column&apos;s cell of a day that went over its allowance.</extracomment>
        <translation>über</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>The &quot;Allowance (mg)&quot; column&apos;s cell of a day without an allowance.
----------
Follows &quot;Leucine target range:&quot;.</extracomment>
        <translation>nicht festgelegt</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <extracomment>The target range&apos;s lower end (%1), upper end (%2) and unit (%3).</extracomment>
        <translation>%1 bis %2 %3</translation>
    </message>
    <message>
        <source>at least %1 %2</source>
        <extracomment>A target range with a lower end only: %1 the level, %2 its unit.</extracomment>
        <translation>mindestens %1 %2</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <extracomment>A target range with an upper end only: %1 the level, %2 its unit.</extracomment>
        <translation>höchstens %1 %2</translation>
    </message>
    <message>
        <source>Leucine target range: %1</source>
        <extracomment>%1 the range (&quot;100 to 300 µmol/L&quot;, &quot;at least ...&quot;, &quot;not set&quot;).</extracomment>
        <translation>Zielbereich Leucin: %1</translation>
    </message>
    <message>
        <source>No blood samples in this period.</source>
        <translation>Keine Blutproben in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>%1 below</source>
        <extracomment>How many samples (%1) lie below the target range; part of &quot;Samples: %1, %2 the target range&quot;.</extracomment>
        <translation>%1 unterhalb</translation>
    </message>
    <message>
        <source>%1 within</source>
        <extracomment>How many samples (%1) lie within the target range.</extracomment>
        <translation>%1 innerhalb</translation>
    </message>
    <message>
        <source>%1 above</source>
        <extracomment>How many samples (%1) lie above the target range.</extracomment>
        <translation>%1 oberhalb</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <extracomment>The number of blood samples in the period.</extracomment>
        <translation>Proben: %1</translation>
    </message>
    <message>
        <source>Samples: %1, %2 the target range</source>
        <extracomment>%1 the number of blood samples, %2 how many lie where (&quot;1 below, 2 within&quot;).</extracomment>
        <translation>Proben: %1, %2 des Zielbereichs</translation>
    </message>
    <message>
        <source>%1. Average leucine: %2 %3</source>
        <extracomment>%1 the samples (&quot;Samples: 3, ...&quot;), %2 their mean leucine level, %3 its unit.</extracomment>
        <translation>%1. Mittlerer Leucinwert: %2 %3</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A column heading of the report&apos;s table of blood samples.</extracomment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A column heading: where the sample stands against the target range.</extracomment>
        <translation>Zielbereich</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Clinic report</source>
        <extracomment>The report&apos;s title, on its first page and atop every later one.</extracomment>
        <translation>Klinikbericht</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 day)</source>
        <extracomment>%1 the first day, %2 the last (written in full), %3 the number of days (1).</extracomment>
        <translation>Zeitraum: %1 bis %2 (%3 Tag)</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 days)</source>
        <extracomment>%1 the first day, %2 the last, %3 the number of days.</extracomment>
        <translation>Zeitraum: %1 bis %2 (%3 Tage)</translation>
    </message>
    <message>
        <source>Made with Brevanto on %1</source>
        <extracomment>%1 the day the report was made, written in full.</extracomment>
        <translation>Erstellt mit Brevanto am %1</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: %1 mg</source>
        <extracomment>The daily leucine allowance the clinic set, as it stands now; %1 milligrams.</extracomment>
        <translatorcomment>Term: &apos;Leucin-Tagesmenge&apos; (short &apos;Tagesmenge&apos;) for the daily leucine allowance the metabolic clinic sets, as German diet plans speak of the allowed daily amount; used throughout.</translatorcomment>
        <translation>Leucin-Tagesmenge derzeit: %1 mg</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: not set</source>
        <translation>Leucin-Tagesmenge derzeit: nicht festgelegt</translation>
    </message>
    <message>
        <source>The clinic report was written to %1.</source>
        <extracomment>%1 the report&apos;s file, as a full path.</extracomment>
        <translation>Der Klinikbericht wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>The clinic report could not be written to %1. Error: %2</source>
        <extracomment>%1 the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>Der Klinikbericht konnte nicht in %1 geschrieben werden. Fehler: %2</translation>
    </message>
    <message>
        <source>The clinic report could not be made: its pages could not be painted.</source>
        <translation>Der Klinikbericht konnte nicht erstellt werden: Seine Seiten konnten nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file itself.</source>
        <translation>Der Klinikbericht konnte nicht geschrieben werden: Wählen Sie eine andere Datei als die Datendatei selbst.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>Der Klinikbericht konnte nicht geschrieben werden: Wählen Sie eine andere Datei als das Journal der Datendatei.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Try &apos;brevanto --help&apos; for more information.</source>
        <extracomment>Second line after a command line mistake; keep &apos;brevanto --help&apos; as it is.</extracomment>
        <translation>Mit „brevanto --help“ erhalten Sie weitere Informationen.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>No food of the food reference matches &apos;%1&apos;.</source>
        <translation>Kein Lebensmittel der Nährwerttabelle passt zu „%1“.</translation>
    </message>
    <message>
        <source>a food is missing</source>
        <translation>ein Lebensmittel fehlt</translation>
    </message>
    <message>
        <source>%1 — per 100 g: %2, %3, %4, %5</source>
        <extracomment>One line of --look-up: %1 the food&apos;s name, %2 to %5 its leucine, isoleucine, valine and protein, each as &quot;leucine 68 mg&quot; or &quot;leucine not measured&quot;.</extracomment>
        <translation>%1 — je 100 g: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>leucine %1 mg</source>
        <translation>Leucin %1 mg</translation>
    </message>
    <message>
        <source>leucine not measured</source>
        <translation>Leucin nicht gemessen</translation>
    </message>
    <message>
        <source>isoleucine %1 mg</source>
        <translation>Isoleucin %1 mg</translation>
    </message>
    <message>
        <source>isoleucine not measured</source>
        <translation>Isoleucin nicht gemessen</translation>
    </message>
    <message>
        <source>valine %1 mg</source>
        <translation>Valin %1 mg</translation>
    </message>
    <message>
        <source>valine not measured</source>
        <translation>Valin nicht gemessen</translation>
    </message>
    <message>
        <source>protein %1 g</source>
        <translatorcomment>Term: &apos;Eiweiß&apos; for protein, the word on German food labels and in German diet lists; used throughout.</translatorcomment>
        <translation>Eiweiß %1 g</translation>
    </message>
    <message>
        <source>protein not measured</source>
        <translation>Eiweiß nicht gemessen</translation>
    </message>
    <message>
        <source>and %1 more; add words to narrow the search.</source>
        <translation>und %1 weitere; fügen Sie Wörter hinzu, um die Suche einzugrenzen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Say what to do: --back-up, --restore, --export, --clinic-report or --look-up.</source>
        <translation>Geben Sie an, was zu tun ist: --back-up, --restore, --export, --clinic-report oder --look-up.</translation>
    </message>
    <message>
        <source>Give only one of --back-up, --restore, --export, --clinic-report and --look-up.</source>
        <translation>Geben Sie nur eines von --back-up, --restore, --export, --clinic-report und --look-up an.</translation>
    </message>
    <message>
        <source>Say what to look up: --look-up banana, say.</source>
        <extracomment>Keep the option; &quot;banana&quot; may become any food&apos;s name in the language.</extracomment>
        <translatorcomment>&apos;banana&apos; kept in English: the food reference&apos;s names are English, so a German word would find nothing.</translatorcomment>
        <translation>Geben Sie an, was nachgeschlagen werden soll, etwa: --look-up banana.</translation>
    </message>
    <message>
        <source>--%1 does not apply to --look-up.</source>
        <translation>--%1 gilt nicht für --look-up.</translation>
    </message>
    <message>
        <source>The file to restore cannot be empty.</source>
        <translation>Die wiederherzustellende Datei darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The file or folder to write cannot be empty.</source>
        <translation>Die zu schreibende Datei bzw. der Ordner darf nicht leer sein.</translation>
    </message>
    <message>
        <source>A backup holds every day; --%1 does not apply to it.</source>
        <translation>Eine Sicherung enthält jeden Tag; --%1 gilt dafür nicht.</translation>
    </message>
    <message>
        <source>Give --%1 only once.</source>
        <translation>Geben Sie --%1 nur einmal an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date: write it as YYYY-MM-DD, for example 2026-12-16.</source>
        <extracomment>Keep YYYY-MM-DD and the example date as they are: the command line takes dates in that form only.</extracomment>
        <translation>„%1“ ist kein Datum: Schreiben Sie es als YYYY-MM-DD, zum Beispiel 2026-12-16.</translation>
    </message>
    <message>
        <source>The first day (--from) comes after the last (--to).</source>
        <translation>Der erste Tag (--from) liegt nach dem letzten (--to).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid UTF-8, so Brevanto cannot name that file or folder exactly; rename it and try again.</source>
        <translation>„%1“ ist kein gültiges UTF-8, daher kann Brevanto diese Datei bzw. diesen Ordner nicht genau benennen; benennen Sie sie bzw. ihn um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Usage: brevanto [COMMAND]
Without a command, Brevanto opens its window. With one, it does the work without a
window (no display is needed) and ends.

Commands:
  --back-up FILE            Copy the data file to FILE, checked, while Brevanto may
                            be running. Suggested name: brevanto-backup-YYYY-MM-DD.sqlite
  --restore FILE            Put the backup FILE in the data file&apos;s place, once it
                            is checked. The data as they were are kept in the data
                            folder as brevanto-before-restore-DATE.sqlite.
  --export FOLDER           Write the data as CSV files into FOLDER.
  --clinic-report FILE.pdf  Write the clinic report as a PDF file.
  --from YYYY-MM-DD         With --export or --clinic-report: the first day to include.
  --to YYYY-MM-DD           With --export or --clinic-report: the last day to include.
  --look-up TEXT            Print the foods of the food reference (USDA SR24) whose
                            names hold the words of TEXT, best first, with their
                            leucine, isoleucine, valine and protein per 100 g.
  --version                 Print the version and end.
  -h, --help                Show this text.

Exit status: 0 when the work is done, 1 when it failed (the reason is printed on
standard error) or --look-up found nothing, 2 when the command line was not
understood.
</source>
        <extracomment>The --help text. Keep the options, the words in capitals after them (FILE, FOLDER, TEXT), the file names and YYYY-MM-DD as they are, line up the descriptions as here and keep every line under 80 characters.</extracomment>
        <translation>Aufruf: brevanto [BEFEHL]
Ohne Befehl öffnet Brevanto sein Fenster. Mit einem Befehl erledigt es die
Arbeit ohne Fenster (es wird keine Anzeige benötigt) und beendet sich.

Befehle:
  --back-up FILE            Kopiert die Datendatei geprüft nach FILE, auch
                            während Brevanto läuft. Namensvorschlag:
                            brevanto-backup-YYYY-MM-DD.sqlite
  --restore FILE            Setzt die Sicherung FILE nach ihrer Prüfung an die
                            Stelle der Datendatei. Die bisherigen Daten bleiben
                            im Datenordner als
                            brevanto-before-restore-DATE.sqlite.
  --export FOLDER           Schreibt die Daten als CSV-Dateien in FOLDER.
  --clinic-report FILE.pdf  Schreibt den Klinikbericht als PDF-Datei.
  --from YYYY-MM-DD         Mit --export oder --clinic-report: der erste Tag.
  --to YYYY-MM-DD           Mit --export oder --clinic-report: der letzte Tag.
  --look-up TEXT            Gibt die Lebensmittel der Nährwerttabelle
                            (USDA SR24) aus, deren englische Namen die Wörter
                            aus TEXT enthalten, die besten zuerst, mit Leucin,
                            Isoleucin, Valin und Eiweiß je 100 g.
  --version                 Gibt die Version aus und endet.
  -h, --help                Zeigt diesen Text.

Exit-Status: 0, wenn die Arbeit erledigt ist, 1, wenn sie fehlgeschlagen ist
(der Grund steht in der Standardfehlerausgabe) oder --look-up nichts gefunden
hat, 2, wenn die Befehlszeile nicht verstanden wurde.
</translation>
    </message>
    <message>
        <source>The clinic report is not available in this version.</source>
        <translation>Der Klinikbericht ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>data_commands</name>
    <message>
        <source>Brevanto backups (*.sqlite);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.sqlite)&quot;, &quot;;;&quot; and &quot;(*)&quot; exactly as they are.</extracomment>
        <translation>Brevanto-Sicherungen (*.sqlite);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Back Up Data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>data_export</name>
    <message>
        <source>food</source>
        <comment>CSV column heading</comment>
        <translation>lebensmittel</translation>
    </message>
    <message>
        <source>category</source>
        <comment>CSV column heading</comment>
        <translation>kategorie</translation>
    </message>
    <message>
        <source>servings</source>
        <comment>CSV column heading</comment>
        <translation>portionen</translation>
    </message>
    <message>
        <source>leucine_mg</source>
        <comment>CSV column heading</comment>
        <translation>leucin_mg</translation>
    </message>
    <message>
        <source>protein_g</source>
        <comment>CSV column heading</comment>
        <translation>eiweiss_g</translation>
    </message>
    <message>
        <source>exchanges</source>
        <comment>CSV column heading</comment>
        <translation>austauscheinheiten</translation>
    </message>
    <message>
        <source>saved_on</source>
        <comment>CSV column heading</comment>
        <translation>gespeichert_am</translation>
    </message>
    <message>
        <source>date</source>
        <comment>CSV column heading</comment>
        <translation>datum</translation>
    </message>
    <message>
        <source>time</source>
        <comment>CSV column heading</comment>
        <translation>uhrzeit</translation>
    </message>
    <message>
        <source>meal</source>
        <comment>CSV column heading</comment>
        <translation>mahlzeit</translation>
    </message>
    <message>
        <source>isoleucine_mg</source>
        <comment>CSV column heading</comment>
        <translation>isoleucin_mg</translation>
    </message>
    <message>
        <source>valine_mg</source>
        <comment>CSV column heading</comment>
        <translation>valin_mg</translation>
    </message>
    <message>
        <source>allowance_mg</source>
        <comment>CSV column heading</comment>
        <translation>tagesmenge_mg</translation>
    </message>
    <message>
        <source>remaining_mg</source>
        <comment>CSV column heading</comment>
        <translation>verbleibend_mg</translation>
    </message>
    <message>
        <source>over_allowance</source>
        <comment>CSV column heading</comment>
        <translatorcomment>The cells of this column stay &apos;yes&apos;/&apos;no&apos; (not translated by the program).</translatorcomment>
        <translation>ueber_tagesmenge</translation>
    </message>
    <message>
        <source>entries</source>
        <comment>CSV column heading</comment>
        <translation>eintraege</translation>
    </message>
    <message>
        <source>entries_with_isoleucine</source>
        <comment>CSV column heading</comment>
        <translation>eintraege_mit_isoleucin</translation>
    </message>
    <message>
        <source>entries_with_valine</source>
        <comment>CSV column heading</comment>
        <translation>eintraege_mit_valin</translation>
    </message>
    <message>
        <source>leucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>leucin_umol_l</translation>
    </message>
    <message>
        <source>isoleucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>isoleucin_umol_l</translation>
    </message>
    <message>
        <source>valine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>valin_umol_l</translation>
    </message>
    <message>
        <source>alloisoleucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>alloisoleucin_umol_l</translation>
    </message>
    <message>
        <source>note</source>
        <comment>CSV column heading</comment>
        <translation>notiz</translation>
    </message>
    <message>
        <source>recipe</source>
        <comment>CSV column heading</comment>
        <translation>rezept</translation>
    </message>
    <message>
        <source>makes</source>
        <comment>CSV column heading</comment>
        <translation>portionen_gesamt</translation>
    </message>
    <message>
        <source>ingredient</source>
        <comment>CSV column heading</comment>
        <translation>zutat</translation>
    </message>
    <message>
        <source>amount</source>
        <comment>CSV column heading</comment>
        <translation>menge</translation>
    </message>
    <message>
        <source>measure</source>
        <comment>CSV column heading</comment>
        <translation>mass</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>CSV column heading</comment>
        <translation>gramm</translation>
    </message>
    <message>
        <source>source</source>
        <comment>CSV column heading</comment>
        <translation>quelle</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>cannot keep %1 to put it back: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht zur Wiederherstellung aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Made the folder %2 and exported %1 to it.</source>
        <extracomment>%1 the names of the files written, %2 the folder.</extracomment>
        <translation>Der Ordner %2 wurde angelegt und %1 dorthin exportiert.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>%1 nach %2 exportiert.</translation>
    </message>
    <message>
        <source>The export to %1 could not be written. Error: %2</source>
        <extracomment>%1 the folder as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>Der Export nach %1 konnte nicht geschrieben werden. Fehler: %2</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file itself; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>Der Export konnte nicht geschrieben werden: %1 ist die Datendatei selbst; wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file&apos;s journal; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>Der Export konnte nicht geschrieben werden: %1 ist das Journal der Datendatei; wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>data_identity</name>
    <message>
        <source>The data file was replaced (restored from a backup) since this list was read. The list has been read again; nothing was changed.</source>
        <translation>Die Datendatei wurde ersetzt (aus einer Sicherung wiederhergestellt), seit diese Liste gelesen wurde. Die Liste wurde neu gelesen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This row was changed or deleted in another copy of Brevanto since this list was read. The list has been read again; nothing was changed.</source>
        <translation>Diese Zeile wurde in einer anderen Brevanto-Instanz geändert oder gelöscht, seit diese Liste gelesen wurde. Die Liste wurde neu gelesen; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>db_routines</name>
    <message>
        <source>Database could not be created.</source>
        <translation>Die Datenbank konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The database couldn&apos;t be opened. Error: </source>
        <extracomment>Followed by the reason, often SQLite&apos;s own English text; keep the space at the end.</extracomment>
        <translation>Die Datenbank konnte nicht geöffnet werden. Fehler: </translation>
    </message>
</context>
<context>
    <name>dialog_controls</name>
    <message>
        <source>Every day in the diary</source>
        <extracomment>Check box of the export and clinic report dialogs: the range is the whole diary.</extracomment>
        <translation>Alle Tage im Tagebuch</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <extracomment>The first day of a date range; &amp; marks the Alt key letter, which must differ from the one of &quot;To:&quot;.</extracomment>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The last day of a date range; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Bis:</translation>
    </message>
</context>
<context>
    <name>diary</name>
    <message>
        <source>Isoleucine</source>
        <extracomment>Amino acid, at the start of a day&apos;s total such as &quot;Isoleucine 120 mg&quot;.</extracomment>
        <translation>Isoleucin</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>Amino acid, at the start of a day&apos;s total such as &quot;Valine 120 mg&quot;.</extracomment>
        <translation>Valin</translation>
    </message>
    <message>
        <source>%1 %2 mg</source>
        <extracomment>A day&apos;s total of an amino acid: %1 its name, %2 the figure.</extracomment>
        <translatorcomment>Same as the English: a name, a figure and its unit.</translatorcomment>
        <translation>%1 %2 mg</translation>
    </message>
    <message>
        <source>%1 %2 mg in %3 of %4 entries</source>
        <extracomment>A day&apos;s total of an amino acid that only some entries give: %1 its name, %2 the figure, %3 how many entries give it, %4 how many entries the day has.</extracomment>
        <translation>%1 %2 mg in %3 von %4 Einträgen</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <extracomment>The day&apos;s protein, %1 the figure in grams.</extracomment>
        <translation>Eiweiß %1 g</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>The day&apos;s leucine exchanges (30 mg of leucine each), %1 how many.</extracomment>
        <translatorcomment>Term: &apos;Austauscheinheit&apos; (AE) for a leucine exchange of 30 mg leucine, as German metabolic diet lists count exchanges; &apos;AE&apos; where room is short. Used throughout.</translatorcomment>
        <translation>Austauscheinheiten %1</translation>
    </message>
    <message>
        <source>%1 mg, no allowance set</source>
        <extracomment>The day&apos;s leucine when no daily allowance has been set; %1 the mg eaten.</extracomment>
        <translation>%1 mg, keine Tagesmenge festgelegt</translation>
    </message>
    <message>
        <source>%1 of %2 mg</source>
        <extracomment>The day&apos;s leucine: %1 mg eaten of the allowance of %2 mg.</extracomment>
        <translation>%1 von %2 mg</translation>
    </message>
    <message>
        <source>%1 mg over the limit</source>
        <translation>%1 mg über dem Limit</translation>
    </message>
    <message>
        <source>%1 mg left, near the limit</source>
        <translation>%1 mg übrig, nahe am Limit</translation>
    </message>
    <message>
        <source>%1 mg left</source>
        <translation>%1 mg übrig</translation>
    </message>
    <message>
        <source>Type the food&apos;s name before logging it.</source>
        <translation>Geben Sie den Namen des Lebensmittels ein, bevor Sie es eintragen.</translation>
    </message>
    <message>
        <source>The portion must be a number above 0, for example 1 or 0.5.</source>
        <translation>Die Anzahl muss eine Zahl über 0 sein, zum Beispiel 1 oder 0,5.</translation>
    </message>
    <message>
        <source>The servings must be a number above 0.</source>
        <translation>Die Portionen müssen eine Zahl über 0 sein.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was logged.</source>
        <translation>Geben Sie das Leucin in mg als Zahl ein, 0 oder mehr, zum Beispiel 120. Es wurde nichts eingetragen.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>Das Eiweiß in g muss eine Zahl sein, 0 oder mehr, oder leer bleiben.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>Das Isoleucin in mg muss eine Zahl sein, 0 oder mehr, oder leer bleiben.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>Das Valin in mg muss eine Zahl sein, 0 oder mehr, oder leer bleiben.</translation>
    </message>
    <message>
        <source>The exchanges must be a number, 0 or more, or left empty.</source>
        <translation>Die Austauscheinheiten müssen eine Zahl sein, 0 oder mehr, oder leer bleiben.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 13:30.</source>
        <translation>Geben Sie die Uhrzeit in Stunden und Minuten ein, zum Beispiel 13:30.</translation>
    </message>
    <message>
        <source>Choose one of the meals.</source>
        <translation>Wählen Sie eine der Mahlzeiten.</translation>
    </message>
    <message>
        <source>The day is not a date.</source>
        <translation>Der Tag ist kein Datum.</translation>
    </message>
    <message>
        <source>The figures are too large to log.</source>
        <translation>Die Werte sind zu groß zum Eintragen.</translation>
    </message>
    <message>
        <source>Tick the foods of the meal first, then log them.</source>
        <translation>Haken Sie zuerst die Lebensmittel der Mahlzeit an und tragen Sie sie dann ein.</translation>
    </message>
    <message>
        <source>The leucine of “%1” is not a number of mg, 0 or more, so nothing was logged.</source>
        <translation>Das Leucin von „%1“ ist keine Zahl in mg (0 oder mehr), daher wurde nichts eingetragen.</translation>
    </message>
    <message>
        <source>Calculate a food first, then log it.</source>
        <translation>Berechnen Sie zuerst ein Lebensmittel und tragen Sie es dann ein.</translation>
    </message>
</context>
<context>
    <name>diary::DiaryModel</name>
    <message>
        <source>Time</source>
        <extracomment>Column heading: the time of day an entry was eaten.</extracomment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Meal</source>
        <extracomment>Column heading: the meal category (Breakfast, Lunch, ...).</extracomment>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Column heading: the food&apos;s name.</extracomment>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Servings</source>
        <extracomment>Column heading: servings of the food&apos;s label eaten.</extracomment>
        <translatorcomment>&apos;Portionen&apos; for the servings of a food&apos;s label, as German labels give figures &apos;pro Portion&apos;.</translatorcomment>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <extracomment>Column heading, short: protein eaten in grams.</extracomment>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>Column heading, short: leucine eaten in milligrams.</extracomment>
        <translation>Leucin (mg)</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <extracomment>Column heading, short: leucine exchanges (30 mg of leucine each).</extracomment>
        <translation>AE</translation>
    </message>
    <message>
        <source>Isoleucine
(mg)</source>
        <extracomment>Column heading on two lines (keep the line break): isoleucine eaten in milligrams.</extracomment>
        <translation>Isoleucin
(mg)</translation>
    </message>
    <message>
        <source>Valine
(mg)</source>
        <extracomment>Column heading on two lines (keep the line break): valine eaten in milligrams.</extracomment>
        <translation>Valin
(mg)</translation>
    </message>
</context>
<context>
    <name>export_window::ExportDialog</name>
    <message>
        <source>Export</source>
        <extracomment>The window&apos;s title: the data exported as CSV files for a spreadsheet or a clinic.</extracomment>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>Export</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
</context>
<context>
    <name>food_reference</name>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the food reference cannot be read; it fills %1 of &quot;cannot be read (%1)&quot;.</extracomment>
        <translation>sie ist keine Datenbank</translation>
    </message>
    <message>
        <source>it is damaged or cut short</source>
        <translation>sie ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is a database of another kind</source>
        <translation>sie ist eine Datenbank anderer Art</translation>
    </message>
    <message>
        <source>it is of format %1, and this version of Brevanto reads format %2</source>
        <translation>sie hat das Format %1, und diese Brevanto-Version liest das Format %2</translation>
    </message>
    <message>
        <source>it holds %1 foods of the %2 it should</source>
        <translation>sie enthält %1 der %2 Lebensmittel, die sie enthalten sollte</translation>
    </message>
    <message>
        <source>it is incomplete</source>
        <translation>sie ist unvollständig</translation>
    </message>
    <message>
        <source>The food reference is not installed: its file was not found beside the program. Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>Die Nährwerttabelle ist nicht installiert: Ihre Datei wurde neben dem Programm nicht gefunden. Alles andere funktioniert wie bisher; eine Neuinstallation von Brevanto stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The food reference cannot be read (%1). Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>Die Nährwerttabelle kann nicht gelesen werden (%1). Alles andere funktioniert wie bisher; eine Neuinstallation von Brevanto stellt sie wieder her.</translation>
    </message>
</context>
<context>
    <name>food_reference::FoundModel</name>
    <message>
        <source>no figure</source>
        <extracomment>Read out by a screen reader for an empty protein cell.</extracomment>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Column heading.</extracomment>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Leucine (mg/100 g)</source>
        <extracomment>Column heading: milligrams of leucine in 100 grams of the food. Its column is as wide as this text.</extracomment>
        <translation>Leucin (mg/100 g)</translation>
    </message>
    <message>
        <source>Protein (g/100 g)</source>
        <extracomment>Column heading: grams of protein in 100 grams of the food. Its column is as wide as this text.</extracomment>
        <translation>Eiweiß (g/100 g)</translation>
    </message>
</context>
<context>
    <name>formAbout</name>
    <message>
        <source>Legal</source>
        <extracomment>Title of the Legal and About window, 282 pixels wide.</extracomment>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Legal and About text</source>
        <translation>Text zu Rechtlichem und Info</translation>
    </message>
    <message>
        <source>Brevanto ver. %1</source>
        <extracomment>The product name and its version, 242 pixels wide: at most about 35 characters.</extracomment>
        <translation>Brevanto Version %1</translation>
    </message>
</context>
<context>
    <name>formBlood</name>
    <message>
        <source>Blood Levels</source>
        <translation>Blutwerte</translation>
    </message>
    <message>
        <source>Delete Sample</source>
        <translation>Probe löschen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Leucine target range, from the clinic&apos;s letter</source>
        <translation>Zielbereich Leucin laut Brief der Klinik</translation>
    </message>
    <message>
        <source>Save Target</source>
        <translation>Ziel speichern</translation>
    </message>
    <message>
        <source>Blood samples</source>
        <translation>Blutproben</translation>
    </message>
    <message>
        <source>Add a sample</source>
        <translation>Neue Probe</translation>
    </message>
    <message>
        <source>optional</source>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>optional</translation>
    </message>
    <message>
        <source>Add Sample</source>
        <translation>Probe hinzufügen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Target low</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>Target high</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Samples are marked against %1 to %2 %3.</source>
        <extracomment>%1 and %2 the low and high ends of the leucine target range, %3 its unit.</extracomment>
        <translation>Die Proben werden mit %1 bis %2 %3 verglichen.</translation>
    </message>
    <message>
        <source>Samples are marked against at most %1 %2.</source>
        <extracomment>%1 the high end of the leucine target range, %2 its unit.</extracomment>
        <translation>Die Proben werden mit höchstens %1 %2 verglichen.</translation>
    </message>
    <message>
        <source>Samples are marked against at least %1 %2.</source>
        <extracomment>%1 the low end of the leucine target range, %2 its unit.</extracomment>
        <translation>Die Proben werden mit mindestens %1 %2 verglichen.</translation>
    </message>
    <message>
        <source>No target range yet: type the one from the clinic&apos;s letter.</source>
        <translation>Noch kein Zielbereich: Geben Sie den aus dem Brief der Klinik ein.</translation>
    </message>
    <message>
        <source>Edit Sample</source>
        <translation>Probe bearbeiten</translation>
    </message>
</context>
<context>
    <name>formDBInfo</name>
    <message>
        <source>Add</source>
        <extracomment>Title of the small window that saves the calculation as a food.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Name your food. You can have the same food with different serving amounts, just recalculated and save with a identifying name; “potatoes two servings” for example.</source>
        <translation>Benennen Sie Ihr Lebensmittel. Sie können dasselbe Lebensmittel mit unterschiedlichen Portionsmengen anlegen: einfach neu berechnen und unter einem eindeutigen Namen speichern, zum Beispiel „Kartoffeln zwei Portionen“.</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Caption over the food name field.</extracomment>
        <translatorcomment>Term: &apos;Lebensmittel&apos; for a food; used throughout.</translatorcomment>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Caption over the meal category (Dinner, Lunch, ...) popup.</extracomment>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>formDiary</name>
    <message>
        <source>%1 — food reference</source>
        <extracomment>A food of the food reference in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — Nährwerttabelle</translation>
    </message>
    <message>
        <source>%1 — recipe</source>
        <extracomment>A recipe in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — Rezept</translation>
    </message>
    <message>
        <source>Measured figures of the food reference: choose it, then the measure and the portion.</source>
        <translation>Gemessene Werte der Nährwerttabelle: Wählen Sie das Lebensmittel, dann das Maß und die Anzahl.</translation>
    </message>
    <message>
        <source>The figures of one portion of the recipe: Portion counts portions.</source>
        <translation>Die Werte einer Portion des Rezepts: „Anzahl“ zählt die Portionen.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Tagebucheinträge</translation>
    </message>
    <message>
        <source>Leucine today</source>
        <translation>Leucin heute</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucin</translation>
    </message>
    <message>
        <source>Add to the day</source>
        <translation>Zum Tag hinzufügen</translation>
    </message>
    <message>
        <source>How many times the food&apos;s figures were eaten.</source>
        <translation>Wie oft die Werte des Lebensmittels gegessen wurden.</translation>
    </message>
    <message>
        <source>One portion of the food: 100 g or one of its household measures.</source>
        <translation>Eine Einheit des Lebensmittels: 100 g oder eines seiner Haushaltsmaße.</translation>
    </message>
    <message>
        <source>optional</source>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>optional</translation>
    </message>
    <message>
        <source>leucine ÷ 30</source>
        <extracomment>Shown in the empty Exchanges field: left empty, exchanges are the leucine divided by 30.</extracomment>
        <translation>Leucin ÷ 30</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Button: writes the food to the day&apos;s diary.</extracomment>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Portion</source>
        <translatorcomment>&apos;Anzahl&apos; (how many times the figures were eaten), so it is not confused with &apos;Portionen&apos;, used for the servings of a food&apos;s label.</translatorcomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucin (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <translation>Austauscheinheiten</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucin (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valin (mg)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of the day&apos;s leucine allowance eaten, %1 a whole number of percent.</extracomment>
        <translatorcomment>Same as the English: German writes a space before %.</translatorcomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
</context>
<context>
    <name>formHistory</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The label of the popup that chooses how many days the chart shows.</extracomment>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The range popup&apos;s item for any dates chosen in the From and To fields.</extracomment>
        <translation>Frei gewählt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Leucine per day</source>
        <translation>Leucin pro Tag</translation>
    </message>
</context>
<context>
    <name>formOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the Options window, 282 pixels wide.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Recommended Leucine(mg) Per Day:</source>
        <extracomment>Caption over the daily leucine allowance field, 242 pixels wide: at most about 36 characters. (mg) is milligrams.</extracomment>
        <translation>Empfohlene Leucin-Tagesmenge (mg):</translation>
    </message>
    <message>
        <source>provided by physician/nutritionist</source>
        <extracomment>Note under the allowance field: the figure comes from the user&apos;s doctor or dietitian. 242 pixels wide: at most about 36 characters.</extracomment>
        <translation>laut Ärztin/Arzt oder Diätberatung</translation>
    </message>
</context>
<context>
    <name>formRecipeSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Als Lebensmittel speichern</translation>
    </message>
    <message>
        <source>One portion of “%1” is saved to your foods under its name.</source>
        <translation>Eine Portion von „%1“ wird unter dem Namen des Rezepts in Ihren Lebensmitteln gespeichert.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>formRecipes</name>
    <message>
        <source>Type an ingredient&apos;s name in Add ingredient and choose it (Return) before adding it.</source>
        <translation>Geben Sie den Namen einer Zutat unter „Zutat hinzufügen“ ein und wählen Sie sie (Eingabetaste), bevor Sie sie hinzufügen.</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Remove Ingredient</source>
        <translation>Zutat entfernen</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <extracomment>What Undo undoes, as in &quot;Undo New Recipe&quot;.</extracomment>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <source>Duplicate Recipe</source>
        <translation>Rezept duplizieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Makes</source>
        <extracomment>Before the field with the number of portions a recipe makes; &quot;portions&quot; follows the field.</extracomment>
        <translation>Ergibt</translation>
    </message>
    <message>
        <source>portions</source>
        <extracomment>After the field with the number of portions a recipe makes (&quot;Makes [12] portions&quot;).</extracomment>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Whole recipe</source>
        <translation>Ganzes Rezept</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Eine Portion</translation>
    </message>
    <message>
        <source>Add an ingredient</source>
        <translation>Eine Zutat hinzufügen</translation>
    </message>
    <message>
        <source>Add ingredient</source>
        <translation>Zutat hinzufügen</translation>
    </message>
    <message>
        <source>A saved food, a food of the reference, or any name to type its figures</source>
        <translation>Gespeichertes Lebensmittel, Lebensmittel der Nährwerttabelle oder beliebiger Name für eigene Werte</translation>
    </message>
    <message>
        <source>Ingredients offered</source>
        <translation>Angebotene Zutaten</translation>
    </message>
    <message>
        <source>Choose the ingredient above; its amount is asked here.</source>
        <translation>Wählen Sie oben die Zutat; ihre Menge wird hier abgefragt.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>optional</source>
        <extracomment>Shown in an empty figure field that may be left empty; the field is narrow.</extracomment>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>optional</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucin (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucin (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valin (mg)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Portions</source>
        <extracomment>Beside the number of portions to log to the diary or save.</extracomment>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Log a Portion</source>
        <translation>Portion eintragen</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Als Lebensmittel speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>No recipe chosen: choose one in the list, or make a new one with New Recipe.</source>
        <translation>Kein Rezept gewählt: Wählen Sie eines in der Liste, oder legen Sie mit „Neues Rezept“ ein neues an.</translation>
    </message>
    <message>
        <source>No ingredients yet: add them below.</source>
        <translation>Noch keine Zutaten: Fügen Sie sie unten hinzu.</translation>
    </message>
    <message>
        <source>1 ingredient</source>
        <translation>1 Zutat</translation>
    </message>
    <message>
        <source>%1 ingredients</source>
        <translation>%1 Zutaten</translation>
    </message>
    <message>
        <source>Delete the recipe “%1” and its %2? Undo (Ctrl+Z) brings it back.</source>
        <extracomment>%1 is the recipe&apos;s name, %2 &quot;1 ingredient&quot; or &quot;3 ingredients&quot;.</extracomment>
        <translation>Das Rezept „%1“ und seine %2 löschen? Mit Rückgängig (Ctrl+Z) holen Sie es zurück.</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>„%1“ gelöscht.</translation>
    </message>
    <message>
        <source>Rename Recipe</source>
        <translation>Rezept umbenennen</translation>
    </message>
    <message>
        <source>Change Makes</source>
        <translation>Portionszahl ändern</translation>
    </message>
    <message>
        <source>%1 (your foods, %2)</source>
        <extracomment>A saved food offered as an ingredient: %1 is its name, %2 its meal category.</extracomment>
        <translation>%1 (Ihre Lebensmittel, %2)</translation>
    </message>
    <message>
        <source>%1 (food reference)</source>
        <extracomment>A food of the food reference offered as an ingredient; %1 is its (English) name.</extracomment>
        <translation>%1 (Nährwerttabelle)</translation>
    </message>
    <message>
        <source>%1 (type its figures)</source>
        <extracomment>What the user typed, offered as an ingredient whose figures are typed by hand.</extracomment>
        <translation>%1 (Werte eingeben)</translation>
    </message>
    <message>
        <source>%1, from the food reference: type the amount and choose the measure, then Add.</source>
        <translation>%1, aus der Nährwerttabelle: Geben Sie die Menge ein und wählen Sie das Maß, dann „Hinzufügen“.</translation>
    </message>
    <message>
        <source>%1, from your foods: type the number of its servings, then Add.</source>
        <translation>%1, aus Ihren Lebensmitteln: Geben Sie die Anzahl der Portionen ein, dann „Hinzufügen“.</translation>
    </message>
    <message>
        <source>%1: type the figures of the whole amount used, leucine at least, then Add.</source>
        <translation>%1: Geben Sie die Werte der ganzen verwendeten Menge ein, mindestens das Leucin, dann „Hinzufügen“.</translation>
    </message>
    <message>
        <source>Add Ingredient</source>
        <translation>Zutat hinzufügen</translation>
    </message>
    <message>
        <source>Change Ingredient</source>
        <translation>Zutat ändern</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <translation>Im Tagebuch für %1 eingetragen.</translation>
    </message>
    <message>
        <source>A portion was saved to your foods under %1.</source>
        <extracomment>%1 is the meal category the portion was saved under.</extracomment>
        <translation>Eine Portion wurde unter %1 in Ihren Lebensmitteln gespeichert.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The recipe card was saved.</source>
        <translation>Die Rezeptkarte wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>formReference</name>
    <message>
        <source>The amount must be a number above 0, for example 1 or 0.5.</source>
        <translation>Die Menge muss eine Zahl über 0 sein, zum Beispiel 1 oder 0,5.</translation>
    </message>
    <message>
        <source>Choose a food from the list first.</source>
        <translation>Wählen Sie zuerst ein Lebensmittel aus der Liste.</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translation>Nährwerttabelle</translation>
    </message>
    <message>
        <source>Search foods</source>
        <translation>Lebensmittel suchen</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name, e.g. banana raw</source>
        <extracomment>Shown in the empty search field. The food names searched stay in English.</extracomment>
        <translatorcomment>The food names of the reference are English, so the hint says so and keeps the English example.</translatorcomment>
        <translation>Teil des englischen Namens, z. B. banana raw</translation>
    </message>
    <message>
        <source>Foods found</source>
        <translation>Gefundene Lebensmittel</translation>
    </message>
    <message>
        <source>Portion</source>
        <extracomment>The box holding the chosen food&apos;s amount, measure and figures.</extracomment>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>How many of the measure: 1, 2, 0.5.</extracomment>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>A household measure or grams: &quot;cup (225 g)&quot;.</extracomment>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Log to Diary</source>
        <translation>Ins Tagebuch eintragen</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Als Lebensmittel speichern…</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name to search %L1 foods.</source>
        <translation>Geben Sie einen Teil eines Lebensmittelnamens ein, um %L1 Lebensmittel zu durchsuchen.</translation>
    </message>
    <message>
        <source>No food matches: try fewer or shorter words.</source>
        <translation>Kein Lebensmittel passt: Versuchen Sie weniger oder kürzere Wörter.</translation>
    </message>
    <message>
        <source>1 food matches.</source>
        <translation>1 Lebensmittel passt.</translation>
    </message>
    <message>
        <source>%L1 foods match.</source>
        <translation>%L1 Lebensmittel passen.</translation>
    </message>
    <message>
        <source>%L1 foods match; the best %L2 are shown.</source>
        <translation>%L1 Lebensmittel passen; die besten %L2 werden angezeigt.</translation>
    </message>
    <message>
        <source>No food chosen yet: search above, then Return on one.</source>
        <translation>Noch kein Lebensmittel gewählt: Suchen Sie oben und drücken Sie dann die Eingabetaste auf einem Treffer.</translation>
    </message>
    <message>
        <source>Leucine is %1 % of this food&apos;s protein; the label estimate uses 6 %.</source>
        <extracomment>%1 is a percentage with one decimal. The label estimate is the calculator&apos;s figure from the protein on a food&apos;s label.</extracomment>
        <translation>Leucin macht %1 % des Eiweißes dieses Lebensmittels aus; die Schätzung nach dem Etikett rechnet mit 6 %.</translation>
    </message>
    <message>
        <source>This food has no protein figure; the label estimate uses 6 % of protein.</source>
        <translation>Für dieses Lebensmittel gibt es keinen Eiweißwert; die Schätzung nach dem Etikett rechnet mit 6 % des Eiweißes.</translation>
    </message>
    <message>
        <source>Leucine %1 mg</source>
        <extracomment>%1 is a figure. Leucine, isoleucine and valine are amino acids.</extracomment>
        <translation>Leucin %1 mg</translation>
    </message>
    <message>
        <source>Leucine: no figure</source>
        <translation>Leucin: kein Wert</translation>
    </message>
    <message>
        <source>Isoleucine %1 mg</source>
        <translation>Isoleucin %1 mg</translation>
    </message>
    <message>
        <source>Isoleucine: no figure</source>
        <translation>Isoleucin: kein Wert</translation>
    </message>
    <message>
        <source>Valine %1 mg</source>
        <translation>Valin %1 mg</translation>
    </message>
    <message>
        <source>Valine: no figure</source>
        <translation>Valin: kein Wert</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <translation>Eiweiß %1 g</translation>
    </message>
    <message>
        <source>Protein: no figure</source>
        <translation>Eiweiß: kein Wert</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>Leucine exchanges: 30 mg of leucine each.</extracomment>
        <translation>Austauscheinheiten %1</translation>
    </message>
    <message>
        <source>Exchanges: no figure</source>
        <translation>Austauscheinheiten: kein Wert</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <extracomment>%1 is a date written in full.</extracomment>
        <translation>Im Tagebuch für %1 eingetragen.</translation>
    </message>
    <message>
        <source>Saved to your foods under %1.</source>
        <extracomment>%1 is a meal category: Breakfast, Snack, ...</extracomment>
        <translation>Unter %1 in Ihren Lebensmitteln gespeichert.</translation>
    </message>
    <message>
        <source>USDA National Nutrient Database for Standard Reference, Release 24 (SR24), which is in the public domain.</source>
        <extracomment>The database&apos;s name is its own English title.</extracomment>
        <translatorcomment>The database&apos;s English title is kept.</translatorcomment>
        <translation>National Nutrient Database for Standard Reference des USDA, Release 24 (SR24), gemeinfrei.</translation>
    </message>
    <message>
        <source>Average measurements (USDA SR24, public domain): a product&apos;s label or your clinic&apos;s list comes first.</source>
        <extracomment>One line under the list, about as long as the English. SR24 is the database&apos;s short name; it stays as it is.</extracomment>
        <translation>Durchschnittliche Messwerte (USDA SR24, gemeinfrei): Produktetikett oder Klinikliste gehen vor.</translation>
    </message>
</context>
<context>
    <name>formReferenceSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Als Lebensmittel speichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A stretch of days: %1 the first day, %2 the last, both written in full.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Nothing is recorded in these days; the chart shows the last %1 of them, %2.</source>
        <extracomment>%1 a number of days, %2 the stretch of days the chart shows (&quot;... to ...&quot;).</extracomment>
        <translation>In diesen Tagen ist nichts erfasst; das Diagramm zeigt die letzten %1 davon, %2.</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>nichts erfasst</translation>
    </message>
    <message>
        <source>The chart shows %1, from the first to the last day with anything recorded.</source>
        <translation>Das Diagramm zeigt %1, vom ersten bis zum letzten Tag mit Einträgen.</translation>
    </message>
    <message>
        <source>first to last day recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>erster bis letzter Tag mit Einträgen</translation>
    </message>
    <message>
        <source>The chart shows %1, where most is recorded: the days recorded lie too far apart to draw them all.</source>
        <translation>Das Diagramm zeigt %1, wo am meisten erfasst ist: Die erfassten Tage liegen zu weit auseinander, um alle zu zeichnen.</translation>
    </message>
    <message>
        <source>where most is recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>Zeitraum mit den meisten Einträgen</translation>
    </message>
    <message>
        <source>Day (%1)</source>
        <extracomment>The chart&apos;s day axis title; %1 the year.</extracomment>
        <translation>Tag (%1)</translation>
    </message>
    <message>
        <source>Day (%1–%2)</source>
        <extracomment>The chart&apos;s day axis title; %1 the first year, %2 the last.</extracomment>
        <translation>Tag (%1–%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The day axis&apos;s title (%1), then which of the days it shows (%2).</extracomment>
        <translatorcomment>Same as the English: only placeholders.</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Days logged: %1 of %2</source>
        <translation>Eingetragene Tage: %1 von %2</translation>
    </message>
    <message>
        <source>Days over the allowance: %1</source>
        <translation>Tage über der Tagesmenge: %1</translation>
    </message>
    <message>
        <source>Average daily leucine: %1 mg</source>
        <translation>Leucin im Tagesmittel: %1 mg</translation>
    </message>
    <message>
        <source>Average daily leucine: nothing logged</source>
        <translation>Leucin im Tagesmittel: nichts eingetragen</translation>
    </message>
    <message>
        <source>no allowance set</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>keine Tagesmenge festgelegt</translation>
    </message>
    <message>
        <source>nothing logged</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>nichts eingetragen</translation>
    </message>
    <message>
        <source>%1 mg</source>
        <translatorcomment>Same as the English: a figure and its unit.</translatorcomment>
        <translation>%1 mg</translation>
    </message>
    <message>
        <source>%1 mg over</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten above it.</extracomment>
        <translation>%1 mg darüber</translation>
    </message>
    <message>
        <source>%1 mg under</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten below it.</extracomment>
        <translation>%1 mg darunter</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>%1 the deviation in mg (&quot;56 mg over&quot;), %2 it as a share of the allowance.</extracomment>
        <translatorcomment>Same as the English: German writes a space before %.</translatorcomment>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>Average deviation from the allowance: %1</source>
        <translation>Mittlere Abweichung von der Tagesmenge: %1</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2</source>
        <extracomment>%1 the level, %2 its unit (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucin im Blut %1 %2</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2, %3</source>
        <extracomment>%1 the level, %2 its unit, %3 where it stands (&quot;above the target range&quot;).</extracomment>
        <translation>Leucin im Blut %1 %2, %3</translation>
    </message>
    <message>
        <source>Blood leucine</source>
        <extracomment>The chart&apos;s legend, for the samples of blood leucine.</extracomment>
        <translatorcomment>&apos;Leucin im Blut&apos; for blood leucine (the measured level), as clinics say &apos;Leucinspiegel/Leucin im Blut&apos;.</translatorcomment>
        <translation>Leucin im Blut</translation>
    </message>
    <message>
        <source>Blood leucine %1</source>
        <extracomment>The chart&apos;s legend; %1 where the samples stand (&quot;above the target range&quot;).</extracomment>
        <translation>Leucin im Blut %1</translation>
    </message>
    <message>
        <source>Nothing logged</source>
        <translation>Nichts eingetragen</translation>
    </message>
    <message>
        <source>Leucine %1 mg, no allowance set</source>
        <translation>Leucin %1 mg, keine Tagesmenge festgelegt</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg over the allowance</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg eaten above it.</extracomment>
        <translation>Leucin %1 von %2 mg, %3 mg über der Tagesmenge</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg left</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg left.</extracomment>
        <translation>Leucin %1 von %2 mg, %3 mg übrig</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entry</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 the number of diary entries (1).</extracomment>
        <translation>Eiweiß %1 g, Austauscheinheiten %2, %3 Eintrag</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entries</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 diary entries.</extracomment>
        <translation>Eiweiß %1 g, Austauscheinheiten %2, %3 Einträge</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>Isoleucin</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>Valin</translation>
    </message>
</context>
<context>
    <name>history_chart::Chart</name>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>The chart&apos;s left axis title: leucine eaten per day, in milligrams.</extracomment>
        <translation>Leucin (mg)</translation>
    </message>
    <message>
        <source>Allowance (mg)</source>
        <extracomment>The chart&apos;s legend: the line of the day&apos;s leucine allowance.</extracomment>
        <translation>Tagesmenge (mg)</translation>
    </message>
    <message>
        <source>Leucine eaten (mg)</source>
        <extracomment>The chart&apos;s legend: the bars of leucine eaten within the allowance.</extracomment>
        <translation>Leucin gegessen (mg)</translation>
    </message>
    <message>
        <source>Over the allowance (mg)</source>
        <extracomment>The chart&apos;s legend: the striped part of a bar above the day&apos;s allowance.</extracomment>
        <translation>Über der Tagesmenge (mg)</translation>
    </message>
    <message>
        <source>Blood leucine (%1)</source>
        <extracomment>The chart&apos;s right axis title; %1 the unit of the levels (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucin im Blut (%1)</translation>
    </message>
    <message>
        <source>Target range (%1)</source>
        <extracomment>The chart&apos;s legend: the band of the blood leucine target range; %1 its unit.</extracomment>
        <translation>Zielbereich (%1)</translation>
    </message>
</context>
<context>
    <name>legal_text</name>
    <message>
        <source>The Brevanto developers, December 2026</source>
        <extracomment>Who wrote the program and when, the first line of the Legal and About text.</extracomment>
        <translation>Die Brevanto-Entwickler, Dezember 2026</translation>
    </message>
    <message>
        <source>Brevanto was written for people living with MSUD (maple syrup urine disease) to work out their leucine intake. Its calculations follow the article “The lowdown on leucine: grams, milligrams and exchanges” from the newsletter of the MSUD Family Support Group:
https://www.msud-support.org/</source>
        <extracomment>Keep the article&apos;s English title in quotes, and the address as it is.</extracomment>
        <translatorcomment>Term: &apos;Ahornsirupkrankheit (MSUD)&apos;, the name German metabolic clinics use for maple syrup urine disease. The article&apos;s title stays English.</translatorcomment>
        <translation>Brevanto wurde für Menschen mit Ahornsirupkrankheit (MSUD) geschrieben, um ihre Leucinzufuhr zu berechnen. Seine Berechnungen folgen dem Artikel „The lowdown on leucine: grams, milligrams and exchanges“ aus dem Newsletter der MSUD Family Support Group:
https://www.msud-support.org/</translation>
    </message>
    <message>
        <source>Talk to your doctor before you use this product. Let your physician judge whether this software meets your own needs. You use it at your own risk.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Sprechen Sie mit Ihrer Ärztin oder Ihrem Arzt, bevor Sie dieses Produkt verwenden. Lassen Sie Ihre Ärztin oder Ihren Arzt beurteilen, ob diese Software Ihren Bedürfnissen entspricht. Die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Liability Disclaimer And User Agreement</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Haftungsausschluss und Nutzungsvereinbarung</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>Brevanto is offered to you free of charge on the condition that you accept the terms, conditions and notices in this text without modification. By using the software you accept them.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The sentence that only the English text is binding is added here, once, in the paragraph that states the terms; the other legal paragraphs are translated without it.</translatorcomment>
        <translation>Brevanto wird Ihnen kostenlos unter der Bedingung angeboten, dass Sie die Bestimmungen, Bedingungen und Hinweise in diesem Text unverändert annehmen. Mit der Nutzung der Software nehmen Sie sie an. Maßgeblich ist allein der englische Text dieser Bestimmungen; die Übersetzung dient nur dem besseren Verständnis.</translation>
    </message>
    <message>
        <source>Disclaimer Of Liability And Reliability</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Haftungsausschluss und Zuverlässigkeit</translation>
    </message>
    <message>
        <source>Although every effort has been made to get it right, errors may occur. The Brevanto developers take no responsibility for typographical errors or for the accuracy of the calculations and information, and give no warranty as to their quality, content, completeness, suitability, adequacy, sequence or accuracy.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Obwohl alle Anstrengungen unternommen wurden, alles richtig zu machen, können Fehler auftreten. Die Brevanto-Entwickler übernehmen keine Verantwortung für Tippfehler oder für die Richtigkeit der Berechnungen und Informationen und geben keine Gewähr für deren Qualität, Inhalt, Vollständigkeit, Eignung, Angemessenheit, Reihenfolge oder Genauigkeit.</translation>
    </message>
    <message>
        <source>The information is offered as it stands, without warranties of any kind, and with no promise that the software is free of errors.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Die Informationen werden so angeboten, wie sie sind, ohne Gewährleistung jeglicher Art und ohne Zusicherung, dass die Software fehlerfrei ist.</translation>
    </message>
    <message>
        <source>Information reported as inaccurate or misleading will, within reason, be corrected or removed. Please send such reports to the Brevanto developers through the project’s issue tracker.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Als ungenau oder irreführend gemeldete Informationen werden im Rahmen des Zumutbaren korrigiert oder entfernt. Bitte senden Sie solche Meldungen über den Issue-Tracker des Projekts an die Brevanto-Entwickler.</translation>
    </message>
    <message>
        <source>Disclaimer Of Damages</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Ausschluss von Schadensersatz</translation>
    </message>
    <message>
        <source>You bear all risks of using this software, including damage to your computer, software or data by viruses or malfunction. The Brevanto developers are not liable for any direct, indirect, punitive, special, incidental or consequential damages arising from the use, misuse or inability to use the software or its information, on any legal ground, nor for any loss or injury caused by actions, omissions or circumstances beyond their control.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Sie tragen alle Risiken der Nutzung dieser Software, einschließlich Schäden an Ihrem Computer, Ihrer Software oder Ihren Daten durch Viren oder Fehlfunktionen. Die Brevanto-Entwickler haften nicht für unmittelbare, mittelbare, besondere, zufällige oder Folgeschäden oder Strafschadensersatz, die aus der Nutzung, dem Missbrauch oder der Unmöglichkeit der Nutzung der Software oder ihrer Informationen entstehen, gleich aus welchem Rechtsgrund, noch für Verluste oder Verletzungen, die durch Handlungen, Unterlassungen oder Umstände außerhalb ihrer Kontrolle verursacht werden.</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Application icon drawn by the Brevanto developers.
The drawing ships with the program under resources/icons/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Das Programmsymbol wurde von den Brevanto-Entwicklern gezeichnet.
Die Zeichnung wird mit dem Programm unter resources/icons/ ausgeliefert.</translation>
    </message>
    <message>
        <source>Toolbar icons drawn by the Brevanto developers.
The drawings ship with the program under resources/icons/toolbar/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Die Symbole der Werkzeugleiste wurden von den Brevanto-Entwicklern gezeichnet.
Die Zeichnungen werden mit dem Programm unter resources/icons/toolbar/ ausgeliefert.</translation>
    </message>
</context>
<context>
    <name>mainWin</name>
    <message>
        <source>Saved foods</source>
        <translation>Gespeicherte Lebensmittel</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Add As Food</source>
        <extracomment>Button of 115 by 35 pixels that saves the calculation as a food: at most about 14 characters.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a food in the meal database. I recommend only calculating actual amounts that you will eat for that product not the total servings listed the product.</source>
        <translation>Fügen Sie ein Lebensmittel zur Lebensmittelliste hinzu. Ich empfehle, nur die Mengen zu berechnen, die Sie von dem Produkt tatsächlich essen werden, nicht alle auf dem Produkt angegebenen Portionen.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Frame title over the protein and servings fields, 278 pixels wide: at most about 35 characters.</extracomment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Protein(g) per Serving:</source>
        <extracomment>Caption left of the protein field; about 145 pixels before the field starts: at most about 22 characters. (g) is grams.</extracomment>
        <translation>Eiweiß (g) je Portion:</translation>
    </message>
    <message>
        <source>Enter the protein in grams from the product’s nutritional labeling. This is typically the amount per serving so if the product has 3 servings and list 2 grams or protein the total for all three would be 6 grams of protein.</source>
        <translation>Geben Sie das Eiweiß in Gramm laut Nährwertangabe des Produkts ein. Meist ist das die Menge pro Portion: Hat das Produkt 3 Portionen und sind 2 Gramm Eiweiß angegeben, sind es für alle drei zusammen 6 Gramm Eiweiß.</translation>
    </message>
    <message>
        <source>Enter the servings from the product’s nutritional labeling or the amount you plan to consume.</source>
        <translation>Geben Sie die Portionen laut Nährwertangabe des Produkts ein oder die Menge, die Sie essen möchten.</translation>
    </message>
    <message>
        <source>Enter Serving Amount:</source>
        <extracomment>Caption left of the servings field, 139 pixels wide: at most about 21 characters.</extracomment>
        <translation>Anzahl Portionen:</translation>
    </message>
    <message>
        <source>Recommended Mg Leucine Per Day</source>
        <extracomment>Frame title over the remaining allowance, 278 pixels wide: at most about 38 characters. Mg is milligrams.</extracomment>
        <translation>Empfohlene Leucin-Tagesmenge (mg)</translation>
    </message>
    <message>
        <source>Leucine Remaining:</source>
        <extracomment>Caption left of the field with the leucine left of the day&apos;s allowance, 135 pixels wide: at most about 20 characters.</extracomment>
        <translation>Restliches Leucin:</translation>
    </message>
    <message>
        <source>Meal Total Protein(g):</source>
        <extracomment>Caption of the ticked foods&apos; protein total: at most about 22 characters. (g) is grams.</extracomment>
        <translation>Summe Eiweiß (g):</translation>
    </message>
    <message>
        <source>Meal Total Leucine(mg):</source>
        <extracomment>Caption of the ticked foods&apos; leucine total: at most about 22 characters. (mg) is milligrams.</extracomment>
        <translation>Summe Leucin (mg):</translation>
    </message>
    <message>
        <source>Total Exchange:</source>
        <extracomment>Caption of the ticked foods&apos; total of leucine exchanges (30 mg of leucine each): at most about 22 characters.</extracomment>
        <translation>Austauscheinheiten:</translation>
    </message>
</context>
<context>
    <name>meals</name>
    <message>
        <source>Dinner</source>
        <translation>Abendessen</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Brunch</source>
        <translatorcomment>Same word in German.</translatorcomment>
        <translation>Brunch</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation>Frühstück</translation>
    </message>
    <message>
        <source>Snack</source>
        <translatorcomment>Same word in German; &apos;Zwischenmahlzeit&apos; is too long for the category column.</translatorcomment>
        <translation>Snack</translation>
    </message>
    <message>
        <source>Desert</source>
        <extracomment>The sweet course after a meal, dessert; the program has always spelled it &quot;Desert&quot;.</extracomment>
        <translatorcomment>Dessert: &apos;Desert&apos; is the program&apos;s old spelling of it.</translatorcomment>
        <translation>Nachtisch</translation>
    </message>
    <message>
        <source>Beverage</source>
        <translation>Getränk</translation>
    </message>
    <message>
        <source>Sel.</source>
        <extracomment>Heading of the tick column of the food list (&quot;Selected&quot;); 40 pixels: about 4 characters.</extracomment>
        <translatorcomment>&apos;Wahl&apos; (Auswahl, selected): the 40-pixel column has no room for &apos;Ausw.&apos;.</translatorcomment>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Heading of the food name column of the food list.</extracomment>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Ctg</source>
        <extracomment>Heading of the meal category column (&quot;Category&quot;); 110 pixels: about 12 characters.</extracomment>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Srv.</source>
        <extracomment>Heading of the servings column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Short for &apos;Portionen&apos; (servings).</translatorcomment>
        <translation>Port.</translation>
    </message>
    <message>
        <source>Leu.</source>
        <extracomment>Heading of the leucine (mg) column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Same abbreviation in German (Leucin).</translatorcomment>
        <translation>Leu.</translation>
    </message>
    <message>
        <source>Prt.</source>
        <extracomment>Heading of the protein (g) column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Short for &apos;Eiweiß&apos; (protein).</translatorcomment>
        <translation>Eiw.</translation>
    </message>
    <message>
        <source>Exc.</source>
        <extracomment>Heading of the leucine exchanges column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Short for &apos;Austauscheinheiten&apos; (leucine exchanges).</translatorcomment>
        <translation>AE</translation>
    </message>
</context>
<context>
    <name>meals::FoodListView</name>
    <message>
        <source>Delete</source>
        <extracomment>The one item of the menu a right click on a food opens.</extracomment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>private_files</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>That is the data file itself.</source>
        <translation>Das ist die Datendatei selbst.</translation>
    </message>
    <message>
        <source>That is the data file&apos;s journal.</source>
        <extracomment>The journal is SQLite&apos;s file beside the data file that makes a save all-or-nothing.</extracomment>
        <translation>Das ist das Journal der Datendatei.</translation>
    </message>
</context>
<context>
    <name>recipe_card</name>
    <message>
        <source>%1 not known</source>
        <extracomment>A figure that no ingredient has; %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;.</extracomment>
        <translation>%1 unbekannt</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A figure line: %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;, %2 the figure, %3 its unit (&quot;g&quot; or &quot;mg&quot;).</extracomment>
        <translatorcomment>Same as the English: only placeholders.</translatorcomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 in %2 of %3 ingredients</source>
        <extracomment>%1 is a figure line (&quot;Protein 4.2 g&quot;), %2 how many ingredients have the figure, %3 all of them.</extracomment>
        <translation>%1 in %2 von %3 Zutaten</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Leucine %1 mg, %2 exchanges</source>
        <extracomment>%1 is leucine in mg, %2 leucine exchanges (30 mg of leucine each).</extracomment>
        <translation>Leucin %1 mg, %2 Austauscheinheiten</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <extracomment>The amino acid.</extracomment>
        <translation>Isoleucin</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>The amino acid.</extracomment>
        <translation>Valin</translation>
    </message>
    <message>
        <source>Makes 1 portion</source>
        <translation>Ergibt 1 Portion</translation>
    </message>
    <message>
        <source>Makes %1 portions</source>
        <translation>Ergibt %1 Portionen</translation>
    </message>
    <message>
        <source>Printed by Brevanto on %1</source>
        <extracomment>%1 is the date the card was printed, written in full.</extracomment>
        <translation>Gedruckt mit Brevanto am %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>No ingredients yet.</source>
        <translation>Noch keine Zutaten.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucin (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucin (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valin (mg)</translation>
    </message>
    <message>
        <source>Whole recipe</source>
        <translation>Ganzes Rezept</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Eine Portion</translation>
    </message>
    <message>
        <source>The recipe card was written to %1.</source>
        <extracomment>%1 is the card&apos;s file as a full path.</extracomment>
        <translation>Die Rezeptkarte wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>The recipe card could not be written to %1. Error: %2</source>
        <extracomment>%1 is the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Rezeptkarte konnte nicht in %1 geschrieben werden. Fehler: %2</translation>
    </message>
    <message>
        <source>The recipe card could not be made: its page could not be painted.</source>
        <translation>Die Rezeptkarte konnte nicht erstellt werden: Ihre Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file itself.</source>
        <translation>Die Rezeptkarte konnte nicht geschrieben werden: Wählen Sie eine andere Datei als die Datendatei selbst.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>Die Rezeptkarte konnte nicht geschrieben werden: Wählen Sie eine andere Datei als das Journal der Datendatei.</translation>
    </message>
</context>
<context>
    <name>recipes</name>
    <message>
        <source>%1 serving</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number, always 1 here.</extracomment>
        <translation>%1 Portion</translation>
    </message>
    <message>
        <source>%1 servings</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number of servings.</extracomment>
        <translation>%1 Portionen</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>An ingredient&apos;s amount: %1 is how many, %2 the household measure (&quot;medium (118 g)&quot;).</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <extracomment>The name a copy of a recipe is given; %1 is the recipe&apos;s name.</extracomment>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>New recipe</source>
        <extracomment>The name a new recipe is given until the user types its own (&quot;New recipe 2&quot; when taken).</extracomment>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <source>Type a name for the recipe.</source>
        <translation>Geben Sie einen Namen für das Rezept ein.</translation>
    </message>
    <message>
        <source>Another recipe is already named “%1”. Choose another name.</source>
        <extracomment>%1 is the name the user typed for the recipe.</extracomment>
        <translation>Ein anderes Rezept heißt bereits „%1“. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A recipe makes at least some of a portion: type a number above 0, for example 12.</source>
        <translation>Ein Rezept ergibt mindestens einen Teil einer Portion: Geben Sie eine Zahl über 0 ein, zum Beispiel 12.</translation>
    </message>
    <message>
        <source>The amount must be a number above 0, for example 2 or 0.5.</source>
        <translation>Die Menge muss eine Zahl über 0 sein, zum Beispiel 2 oder 0,5.</translation>
    </message>
    <message>
        <source>Type the ingredient&apos;s name.</source>
        <translation>Geben Sie den Namen der Zutat ein.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was saved.</source>
        <translation>Geben Sie das Leucin in mg als Zahl ein, 0 oder mehr, zum Beispiel 120. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>Das Eiweiß in g muss eine Zahl sein, 0 oder mehr, oder leer bleiben.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>Das Isoleucin in mg muss eine Zahl sein, 0 oder mehr, oder leer bleiben.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>Das Valin in mg muss eine Zahl sein, 0 oder mehr, oder leer bleiben.</translation>
    </message>
    <message>
        <source>The figures are too large to save.</source>
        <translation>Die Werte sind zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>The saved food “%1” has no usable servings or leucine, so it cannot be added. Check it in the food list.</source>
        <extracomment>%1 is the saved food&apos;s name.</extracomment>
        <translation>Das gespeicherte Lebensmittel „%1“ hat keine verwendbaren Portionen oder keinen verwendbaren Leucinwert und kann daher nicht hinzugefügt werden. Prüfen Sie es in der Lebensmittelliste.</translation>
    </message>
    <message>
        <source>That food is no longer in the food list. Nothing was added.</source>
        <translation>Dieses Lebensmittel ist nicht mehr in der Lebensmittelliste. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Add the recipe&apos;s ingredients first: it has none yet.</source>
        <translation>Fügen Sie zuerst die Zutaten des Rezepts hinzu: Es hat noch keine.</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient: change its figures instead of its amount.</source>
        <translation>Eingegebene Werte gelten für die ganze Zutat: Ändern Sie ihre Werte statt ihrer Menge.</translation>
    </message>
</context>
<context>
    <name>recipes::IngredientModel</name>
    <message>
        <source>as typed</source>
        <extracomment>The amount of an ingredient whose figures were typed for the whole of it.</extracomment>
        <translation>wie eingegeben</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient.</source>
        <translation>Eingegebene Werte gelten für die ganze Zutat.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucin (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Eiweiß (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucin (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valin (mg)</translation>
    </message>
</context>
<context>
    <name>report_window</name>
    <message>
        <source>Page %1</source>
        <extracomment>The page number at the foot of a printed page.</extracomment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Leucine per day</source>
        <extracomment>A heading of the report, above the chart.</extracomment>
        <translation>Leucin pro Tag</translation>
    </message>
    <message>
        <source>Daily totals against the allowance</source>
        <extracomment>A heading of the report, above the table of daily totals.</extracomment>
        <translation>Tagessummen im Vergleich zur Tagesmenge</translation>
    </message>
    <message>
        <source>Blood levels</source>
        <extracomment>A heading of the report, above the blood samples.</extracomment>
        <translation>Blutwerte</translation>
    </message>
</context>
<context>
    <name>report_window::ReportDialog</name>
    <message>
        <source>Clinic Report</source>
        <extracomment>The title of the dialog that saves the clinic report as a PDF file.</extracomment>
        <translation>Klinikbericht</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The title of the dialog that prints the clinic report.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter.</extracomment>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>save_food</name>
    <message>
        <source>You must provide a food name and calculation to save a record.</source>
        <translation>Geben Sie einen Namen ein und berechnen Sie das Lebensmittel, um es zu speichern.</translation>
    </message>
    <message>
        <source>The servings or protein changed after the last calculation. Press Calculate again before saving the food.</source>
        <extracomment>&quot;Calculate&quot; is the calculator&apos;s button.</extracomment>
        <translation>Die Portionen oder das Eiweiß wurden nach der letzten Berechnung geändert. Klicken Sie erneut auf „Berechnen“, bevor Sie das Lebensmittel speichern.</translation>
    </message>
</context>
<context>
    <name>save_options</name>
    <message>
        <source>Please enter a value 0 to 10000</source>
        <translation>Bitte geben Sie einen Wert von 0 bis 10000 ein.</translation>
    </message>
</context>
</TS>
