<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title in the main window&apos;s menu bar, which is 318 pixels wide with three menus: at most about 10 characters. &amp; marks the Alt key letter; use one not used by the other menus.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clinic Report…</source>
        <translation>Informe clínico…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Back Up Data…</source>
        <translation>Copia de seguridad…</translation>
    </message>
    <message>
        <source>Restore Data…</source>
        <translation>Restaurar datos…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>&amp; marks the letter that chooses the item while the File menu is open.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Diary</source>
        <extracomment>Menu title beside File and Help in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+D).</extracomment>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Abrir diario</translation>
    </message>
    <message>
        <source>Log Calculation…</source>
        <translation>Registrar cálculo…</translation>
    </message>
    <message>
        <source>Log Ticked Foods</source>
        <translation>Registrar alimentos marcados</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Blood Levels</source>
        <translatorcomment>Term: &apos;niveles en sangre&apos; (blood levels) as Spanish and Latin American metabolic clinics say it; &apos;Leucina en sangre&apos; for blood leucine. Used throughout.</translatorcomment>
        <translation>Niveles en sangre</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translatorcomment>&apos;Tabla de alimentos&apos; for the Food Reference (a food composition table is what Spanish speakers call such a list); used throughout.</translatorcomment>
        <translation>Tabla de alimentos</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title beside File and Diary in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+H).</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Legal and About</source>
        <translation>Aviso legal y acerca de</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Calculator</source>
        <extracomment>Toolbar button caption under a 32-pixel picture: at most about 12 characters.</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Meals</source>
        <extracomment>Toolbar button caption under a 32-pixel picture: at most about 12 characters.</extracomment>
        <translation>Comidas</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Más botones de la barra de herramientas</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>The data were backed up to %1.</source>
        <extracomment>%1 is the backup file&apos;s full path.</extracomment>
        <translation>Se ha hecho una copia de seguridad de los datos en %1.</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>no hay carpeta de datos</translation>
    </message>
    <message>
        <source>The backup could not be made. Error: %1</source>
        <translation>No se pudo hacer la copia de seguridad. Error: %1</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file itself.</source>
        <translation>No se pudo hacer la copia de seguridad: elija un archivo distinto del propio archivo de datos.</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file&apos;s journal.</source>
        <translatorcomment>The journal is &apos;registro de transacciones&apos; throughout, so that it is never confused with the Diary (&apos;Diario&apos;).</translatorcomment>
        <translation>No se pudo hacer la copia de seguridad: elija un archivo distinto del registro de transacciones del archivo de datos.</translation>
    </message>
    <message>
        <source>The backup could not be made: the data file is damaged (integrity check: %1).</source>
        <translation>No se pudo hacer la copia de seguridad: el archivo de datos está dañado (comprobación de integridad: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored. Error: %1</source>
        <translation>No se puede restaurar el archivo. Error: %1</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is a folder, not a file.</source>
        <translation>No se puede restaurar el archivo: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an ordinary file (it is a pipe, a socket or a device).</source>
        <translation>No se puede restaurar el archivo: no es un archivo normal (es una tubería, un socket o un dispositivo).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is incomplete (shorter than its header says).</source>
        <translation>No se puede restaurar el archivo: está incompleto (es más corto de lo que indica su cabecera).</translation>
    </message>
    <message>
        <source>The file cannot be restored: the data folder does not have enough free space for it (it needs %1).</source>
        <extracomment>%1 is a size such as &quot;12.5 MB&quot;.</extracomment>
        <translation>No se puede restaurar el archivo: la carpeta de datos no tiene suficiente espacio libre (necesita %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an SQLite database.</source>
        <translation>No se puede restaurar el archivo: no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is damaged (integrity check: %1).</source>
        <translation>No se puede restaurar el archivo: está dañado (comprobación de integridad: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (no table %1).</source>
        <extracomment>%1 is a table&apos;s name in the file, left as it is.</extracomment>
        <translation>No se puede restaurar el archivo: no es un archivo de datos de Brevanto (falta la tabla %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (table %1 has no column %2).</source>
        <extracomment>%1 is a table&apos;s name and %2 a column&apos;s name in the file, left as they are.</extracomment>
        <translation>No se puede restaurar el archivo: no es un archivo de datos de Brevanto (la tabla %1 no tiene la columna %2).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a trigger (%1) that Brevanto does not make.</source>
        <translation>No se puede restaurar el archivo: contiene un disparador (%1) que Brevanto no crea.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a view (%1) that Brevanto does not make.</source>
        <translation>No se puede restaurar el archivo: contiene una vista (%1) que Brevanto no crea.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds an index (%1) that Brevanto does not make.</source>
        <translation>No se puede restaurar el archivo: contiene un índice (%1) que Brevanto no crea.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a virtual table (%1) that Brevanto does not make.</source>
        <translation>No se puede restaurar el archivo: contiene una tabla virtual (%1) que Brevanto no crea.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a table (%1) that Brevanto does not make.</source>
        <translation>No se puede restaurar el archivo: contiene una tabla (%1) que Brevanto no crea.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it was made by a newer version of Brevanto.</source>
        <translation>No se puede restaurar el archivo: lo creó una versión más reciente de Brevanto.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is the data file itself.</source>
        <translation>No se puede restaurar el archivo: es el propio archivo de datos.</translation>
    </message>
    <message>
        <source>The data could not be restored. Error: %1</source>
        <translation>No se pudieron restaurar los datos. Error: %1</translation>
    </message>
    <message>
        <source>Replace the current data (%1) with the data in %2 (%3)?

The current data will be kept as %4, so this can be undone by restoring that file.</source>
        <extracomment>%1 and %3 describe the current data and the backup (&quot;last diary day …, 42 foods&quot;), %2 is the backup&apos;s path, %4 the path the current data are kept under.</extracomment>
        <translation>¿Reemplazar los datos actuales (%1) por los datos de %2 (%3)?

Los datos actuales se guardarán como %4, así que esto se puede deshacer restaurando ese archivo.</translation>
    </message>
    <message>
        <source>last diary day %1, %2</source>
        <extracomment>Describes a data file inside the restore question: %1 is a date, %2 &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>último día del diario: %1; %2</translation>
    </message>
    <message>
        <source>no diary entries, %1</source>
        <extracomment>Describes a data file inside the restore question: %1 is &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>sin entradas en el diario; %1</translation>
    </message>
    <message>
        <source>1 food</source>
        <translation>1 alimento</translation>
    </message>
    <message>
        <source>%1 foods</source>
        <translation>%1 alimentos</translation>
    </message>
    <message>
        <source>which could not be read: %1</source>
        <extracomment>Describes a data file inside the restore question: %1 is the system&apos;s reason.</extracomment>
        <translation>que no se pudo leer: %1</translation>
    </message>
    <message>
        <source>The data were restored from %1. The data as they were before are kept in %2.</source>
        <translation>Los datos se restauraron desde %1. Los datos tal como estaban antes se guardan en %2.</translation>
    </message>
    <message>
        <source>The data were restored from %1.</source>
        <translation>Los datos se restauraron desde %1.</translation>
    </message>
</context>
<context>
    <name>blood</name>
    <message>
        <source>leucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The leucine level must be ...&quot;).</extracomment>
        <translatorcomment>Term: &apos;leucina&apos; (Leu), the name metabolic clinics in Spain and Latin America use; used throughout.</translatorcomment>
        <translation>leucina</translation>
    </message>
    <message>
        <source>isoleucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The isoleucine level must be ...&quot;).</extracomment>
        <translation>isoleucina</translation>
    </message>
    <message>
        <source>valine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The valine level must be ...&quot;).</extracomment>
        <translation>valina</translation>
    </message>
    <message>
        <source>alloisoleucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The alloisoleucine level must be ...&quot;).</extracomment>
        <translatorcomment>Term: &apos;aloisoleucina&apos;, the usual Spanish spelling of the marker of MSUD (enfermedad de la orina con olor a jarabe de arce).</translatorcomment>
        <translation>aloisoleucina</translation>
    </message>
    <message>
        <source>Leucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Leucina</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Isoleucina</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Valina</translation>
    </message>
    <message>
        <source>Alloisoleucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translation>Aloisoleucina</translation>
    </message>
    <message>
        <source>below the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>por debajo del rango objetivo</translation>
    </message>
    <message>
        <source>within the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>dentro del rango objetivo</translation>
    </message>
    <message>
        <source>above the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>por encima del rango objetivo</translation>
    </message>
    <message>
        <source>Type the day as year-month-day, for example 2024-05-01.</source>
        <translation>Escriba el día como año-mes-día, por ejemplo 2024-05-01.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 08:30.</source>
        <translation>Escriba la hora como horas y minutos, por ejemplo 08:30.</translation>
    </message>
    <message>
        <source>Type the leucine level as a number, 0 or more, for example 250. Nothing was saved.</source>
        <translation>Escriba el nivel de leucina como un número, 0 o más, por ejemplo 250. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The %1 level must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <extracomment>%1 is an amino acid&apos;s name as it reads mid-sentence: isoleucine, valine or alloisoleucine.</extracomment>
        <translation>El nivel de %1 debe ser un número, 0 o más, o quedar vacío. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The levels are too large to save.</source>
        <translation>Los niveles son demasiado grandes para guardarlos.</translation>
    </message>
    <message>
        <source>Each end of the target range must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <translation>Cada extremo del rango objetivo debe ser un número, 0 o más, o quedar vacío. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The low end of the target range must not be above its high end. Nothing was saved.</source>
        <translation>El extremo inferior del rango objetivo no puede ser mayor que el superior. No se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>blood::SampleModel</name>
    <message>
        <source>below</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is below it. One short word, as narrow as the column.</extracomment>
        <translation>debajo</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is within it. One short word, as narrow as the column.</extracomment>
        <translation>dentro</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is above it. One short word, as narrow as the column.</extracomment>
        <translation>encima</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the blood sample was taken.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column heading: the time the blood sample was taken.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>Column heading over &quot;below&quot;, &quot;within&quot; or &quot;above&quot; the leucine target range.</extracomment>
        <translatorcomment>Term: &apos;rango objetivo&apos; (target range) for the blood leucine range the clinic sets; clinics also say &apos;rango terapéutico&apos;, but &apos;objetivo&apos; matches &apos;target&apos; and is understood in Spain and Latin America. Used throughout.</translatorcomment>
        <translation>Rango objetivo</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Column heading: the user&apos;s note on the sample.</extracomment>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>brevanto</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failed read or save of the data file; %1 is the reason, often SQLite&apos;s own English text.</extracomment>
        <translatorcomment>Same word in Spanish.</translatorcomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>the data file was replaced (restored from a backup) while saving; nothing was saved. Please try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>el archivo de datos se reemplazó (se restauró desde una copia de seguridad) mientras se guardaba; no se ha guardado nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>an earlier save was cut off, and it cannot be undone while the data file or its folder is read-only; nothing was changed. Make them writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>un guardado anterior quedó interrumpido y no se puede deshacer mientras el archivo de datos o su carpeta sean de solo lectura; no se ha cambiado nada. Permita la escritura en ellos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>the data file&apos;s write-ahead log cannot be used while the data folder is read-only; nothing was changed. Make the folder writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter. The write-ahead log is SQLite&apos;s journal file beside the data file.</extracomment>
        <translation>el registro de escritura anticipada (WAL) del archivo de datos no se puede usar mientras la carpeta de datos sea de solo lectura; no se ha cambiado nada. Permita la escritura en la carpeta y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>calc_leucine</name>
    <message>
        <source>Leu. %1mg, Exchange %2</source>
        <extracomment>The calculator&apos;s result in a box of about 250 pixels: &quot;Leu.&quot; is leucine, %1 its milligrams, %2 the leucine exchanges (30 mg of leucine each). Keep it short.</extracomment>
        <translatorcomment>&apos;Interc.&apos; abbreviates &apos;intercambios&apos; (leucine exchanges) for lack of room.</translatorcomment>
        <translation>Leu. %1mg, Interc. %2</translation>
    </message>
</context>
<context>
    <name>clinic_report</name>
    <message>
        <source>below</source>
        <extracomment>A blood sample&apos;s place against the target range: below it. A table cell.</extracomment>
        <translation>por debajo</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>A blood sample&apos;s place against the target range: within it. A table cell.</extracomment>
        <translation>dentro</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>A blood sample&apos;s place against the target range: above it. A table cell.</extracomment>
        <translation>por encima</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>A day&apos;s isoleucine or valine in mg (%1) from %2 of its %3 diary entries. A table cell.</extracomment>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.
----------
A column heading of the report&apos;s table of blood samples.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Allowance (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translatorcomment>Short for &apos;tolerancia diaria de leucina&apos;, the daily allowance (see Options).</translatorcomment>
        <translation>Tolerancia (mg)</translation>
    </message>
    <message>
        <source>Difference (mg)</source>
        <extracomment>A column heading: leucine eaten less the day&apos;s allowance.</extracomment>
        <translation>Diferencia (mg)</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>A column heading: whether the day went over its allowance.</extracomment>
        <translation>Exceso</translation>
    </message>
    <message>
        <source>Nothing was logged in the diary in this period.</source>
        <translation>No se registró nada en el diario en este periodo.</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucina (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valina (mg)</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>The &quot;Over&quot; column&apos;s cell of a day that went over its allowance.</extracomment>
        <translation>con exceso</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>The &quot;Allowance (mg)&quot; column&apos;s cell of a day without an allowance.
----------
Follows &quot;Leucine target range:&quot;.</extracomment>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <extracomment>The target range&apos;s lower end (%1), upper end (%2) and unit (%3).</extracomment>
        <translation>de %1 a %2 %3</translation>
    </message>
    <message>
        <source>at least %1 %2</source>
        <extracomment>A target range with a lower end only: %1 the level, %2 its unit.</extracomment>
        <translation>al menos %1 %2</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <extracomment>A target range with an upper end only: %1 the level, %2 its unit.</extracomment>
        <translation>como máximo %1 %2</translation>
    </message>
    <message>
        <source>Leucine target range: %1</source>
        <extracomment>%1 the range (&quot;100 to 300 µmol/L&quot;, &quot;at least ...&quot;, &quot;not set&quot;).</extracomment>
        <translation>Rango objetivo de leucina: %1</translation>
    </message>
    <message>
        <source>No blood samples in this period.</source>
        <translation>No hay muestras de sangre en este periodo.</translation>
    </message>
    <message>
        <source>%1 below</source>
        <extracomment>How many samples (%1) lie below the target range; part of &quot;Samples: %1, %2 the target range&quot;.</extracomment>
        <translation>%1 por debajo</translation>
    </message>
    <message>
        <source>%1 within</source>
        <extracomment>How many samples (%1) lie within the target range.</extracomment>
        <translation>%1 dentro</translation>
    </message>
    <message>
        <source>%1 above</source>
        <extracomment>How many samples (%1) lie above the target range.</extracomment>
        <translation>%1 por encima</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <extracomment>The number of blood samples in the period.</extracomment>
        <translation>Muestras: %1</translation>
    </message>
    <message>
        <source>Samples: %1, %2 the target range</source>
        <extracomment>%1 the number of blood samples, %2 how many lie where (&quot;1 below, 2 within&quot;).</extracomment>
        <translation>Muestras: %1; %2 del rango objetivo</translation>
    </message>
    <message>
        <source>%1. Average leucine: %2 %3</source>
        <extracomment>%1 the samples (&quot;Samples: 3, ...&quot;), %2 their mean leucine level, %3 its unit.</extracomment>
        <translation>%1. Leucina media: %2 %3</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A column heading of the report&apos;s table of blood samples.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A column heading: where the sample stands against the target range.</extracomment>
        <translation>Rango objetivo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Clinic report</source>
        <extracomment>The report&apos;s title, on its first page and atop every later one.</extracomment>
        <translatorcomment>&apos;Informe clínico&apos; (clinic report): the report for the metabolic clinic.</translatorcomment>
        <translation>Informe clínico</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 day)</source>
        <extracomment>%1 the first day, %2 the last (written in full), %3 the number of days (1).</extracomment>
        <translation>Periodo: del %1 al %2 (%3 día)</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 days)</source>
        <extracomment>%1 the first day, %2 the last, %3 the number of days.</extracomment>
        <translation>Periodo: del %1 al %2 (%3 días)</translation>
    </message>
    <message>
        <source>Made with Brevanto on %1</source>
        <extracomment>%1 the day the report was made, written in full.</extracomment>
        <translation>Generado con Brevanto el %1</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: %1 mg</source>
        <extracomment>The daily leucine allowance the clinic set, as it stands now; %1 milligrams.</extracomment>
        <translation>Tolerancia diaria de leucina actual: %1 mg</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: not set</source>
        <translation>Tolerancia diaria de leucina actual: sin definir</translation>
    </message>
    <message>
        <source>The clinic report was written to %1.</source>
        <extracomment>%1 the report&apos;s file, as a full path.</extracomment>
        <translation>El informe clínico se escribió en %1.</translation>
    </message>
    <message>
        <source>The clinic report could not be written to %1. Error: %2</source>
        <extracomment>%1 the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir el informe clínico en %1. Error: %2</translation>
    </message>
    <message>
        <source>The clinic report could not be made: its pages could not be painted.</source>
        <translation>No se pudo hacer el informe clínico: no se pudieron dibujar sus páginas.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file itself.</source>
        <translation>No se pudo escribir el informe clínico: elija un archivo distinto del propio archivo de datos.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>No se pudo escribir el informe clínico: elija un archivo distinto del registro de transacciones del archivo de datos.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Try &apos;brevanto --help&apos; for more information.</source>
        <extracomment>Second line after a command line mistake; keep &apos;brevanto --help&apos; as it is.</extracomment>
        <translation>Pruebe &apos;brevanto --help&apos; para más información.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No food of the food reference matches &apos;%1&apos;.</source>
        <translation>Ningún alimento de la tabla de alimentos coincide con &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>a food is missing</source>
        <translation>falta un alimento</translation>
    </message>
    <message>
        <source>%1 — per 100 g: %2, %3, %4, %5</source>
        <extracomment>One line of --look-up: %1 the food&apos;s name, %2 to %5 its leucine, isoleucine, valine and protein, each as &quot;leucine 68 mg&quot; or &quot;leucine not measured&quot;.</extracomment>
        <translation>%1 — por 100 g: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>leucine %1 mg</source>
        <translation>leucina %1 mg</translation>
    </message>
    <message>
        <source>leucine not measured</source>
        <translation>leucina no medida</translation>
    </message>
    <message>
        <source>isoleucine %1 mg</source>
        <translation>isoleucina %1 mg</translation>
    </message>
    <message>
        <source>isoleucine not measured</source>
        <translation>isoleucina no medida</translation>
    </message>
    <message>
        <source>valine %1 mg</source>
        <translation>valina %1 mg</translation>
    </message>
    <message>
        <source>valine not measured</source>
        <translation>valina no medida</translation>
    </message>
    <message>
        <source>protein %1 g</source>
        <translation>proteína %1 g</translation>
    </message>
    <message>
        <source>protein not measured</source>
        <translation>proteína no medida</translation>
    </message>
    <message>
        <source>and %1 more; add words to narrow the search.</source>
        <translation>y %1 más; añada palabras para acotar la búsqueda.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Say what to do: --back-up, --restore, --export, --clinic-report or --look-up.</source>
        <translation>Indique qué hacer: --back-up, --restore, --export, --clinic-report o --look-up.</translation>
    </message>
    <message>
        <source>Give only one of --back-up, --restore, --export, --clinic-report and --look-up.</source>
        <translation>Indique solo una de las opciones --back-up, --restore, --export, --clinic-report y --look-up.</translation>
    </message>
    <message>
        <source>Say what to look up: --look-up banana, say.</source>
        <extracomment>Keep the option; &quot;banana&quot; may become any food&apos;s name in the language.</extracomment>
        <translatorcomment>&apos;banana&apos; kept: the food reference&apos;s names are in English, and &apos;banana&apos; is also Spanish.</translatorcomment>
        <translation>Indique qué buscar: --look-up banana, por ejemplo.</translation>
    </message>
    <message>
        <source>--%1 does not apply to --look-up.</source>
        <translation>--%1 no se aplica a --look-up.</translation>
    </message>
    <message>
        <source>The file to restore cannot be empty.</source>
        <translation>El nombre del archivo que restaurar no puede estar vacío.</translation>
    </message>
    <message>
        <source>The file or folder to write cannot be empty.</source>
        <translation>El nombre del archivo o de la carpeta que escribir no puede estar vacío.</translation>
    </message>
    <message>
        <source>A backup holds every day; --%1 does not apply to it.</source>
        <translation>Una copia de seguridad contiene todos los días; --%1 no se aplica a ella.</translation>
    </message>
    <message>
        <source>Give --%1 only once.</source>
        <translation>Indique --%1 solo una vez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date: write it as YYYY-MM-DD, for example 2026-12-16.</source>
        <extracomment>Keep YYYY-MM-DD and the example date as they are: the command line takes dates in that form only.</extracomment>
        <translation>&apos;%1&apos; no es una fecha: escríbala como YYYY-MM-DD, por ejemplo 2026-12-16.</translation>
    </message>
    <message>
        <source>The first day (--from) comes after the last (--to).</source>
        <translation>El primer día (--from) es posterior al último (--to).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid UTF-8, so Brevanto cannot name that file or folder exactly; rename it and try again.</source>
        <translation>&apos;%1&apos; no es UTF-8 válido, así que Brevanto no puede nombrar ese archivo o carpeta con exactitud; cámbiele el nombre y vuelva a intentarlo.</translation>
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
        <translatorcomment>Options, FILE/FOLDER/TEXT, file names, DATE and YYYY-MM-DD kept as they are; every line under 80 characters.</translatorcomment>
        <translation>Uso: brevanto [COMANDO]
Sin comando, Brevanto abre su ventana. Con uno, hace el trabajo sin ventana
(no hace falta pantalla) y termina.

Comandos:
  --back-up FILE            Copia el archivo de datos en FILE, comprobado,
                            aunque Brevanto esté abierto. Nombre sugerido:
                            brevanto-backup-YYYY-MM-DD.sqlite
  --restore FILE            Pone la copia de seguridad FILE en el lugar del
                            archivo de datos, una vez comprobada. Los datos tal
                            como estaban se guardan en la carpeta de datos como
                            brevanto-before-restore-DATE.sqlite.
  --export FOLDER           Escribe los datos como archivos CSV en FOLDER.
  --clinic-report FILE.pdf  Escribe el informe clínico como archivo PDF.
  --from YYYY-MM-DD         Con --export o --clinic-report: el primer día.
  --to YYYY-MM-DD           Con --export o --clinic-report: el último día.
  --look-up TEXT            Muestra los alimentos de la tabla de alimentos
                            (USDA SR24) cuyos nombres contienen las palabras de
                            TEXT, los más parecidos primero, con su leucina,
                            isoleucina, valina y proteína por 100 g.
  --version                 Muestra la versión y termina.
  -h, --help                Muestra este texto.

Estado de salida: 0 si el trabajo se hizo, 1 si falló (el motivo se escribe en
la salida de error estándar) o --look-up no encontró nada, 2 si no se entendió
la línea de comandos.
</translation>
    </message>
    <message>
        <source>The clinic report is not available in this version.</source>
        <translation>El informe clínico no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>data_commands</name>
    <message>
        <source>Brevanto backups (*.sqlite);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.sqlite)&quot;, &quot;;;&quot; and &quot;(*)&quot; exactly as they are.</extracomment>
        <translation>Copias de seguridad de Brevanto (*.sqlite);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Back Up Data</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>data_export</name>
    <message>
        <source>food</source>
        <comment>CSV column heading</comment>
        <translatorcomment>CSV headings are written like the English ones: lower case, words joined by &apos;_&apos;, without accents (categoria, proteina_g), so that every spreadsheet and script reads them alike.</translatorcomment>
        <translation>alimento</translation>
    </message>
    <message>
        <source>category</source>
        <comment>CSV column heading</comment>
        <translation>categoria</translation>
    </message>
    <message>
        <source>servings</source>
        <comment>CSV column heading</comment>
        <translation>raciones</translation>
    </message>
    <message>
        <source>leucine_mg</source>
        <comment>CSV column heading</comment>
        <translation>leucina_mg</translation>
    </message>
    <message>
        <source>protein_g</source>
        <comment>CSV column heading</comment>
        <translation>proteina_g</translation>
    </message>
    <message>
        <source>exchanges</source>
        <comment>CSV column heading</comment>
        <translation>intercambios</translation>
    </message>
    <message>
        <source>saved_on</source>
        <comment>CSV column heading</comment>
        <translation>guardado_el</translation>
    </message>
    <message>
        <source>date</source>
        <comment>CSV column heading</comment>
        <translation>fecha</translation>
    </message>
    <message>
        <source>time</source>
        <comment>CSV column heading</comment>
        <translation>hora</translation>
    </message>
    <message>
        <source>meal</source>
        <comment>CSV column heading</comment>
        <translation>comida</translation>
    </message>
    <message>
        <source>isoleucine_mg</source>
        <comment>CSV column heading</comment>
        <translation>isoleucina_mg</translation>
    </message>
    <message>
        <source>valine_mg</source>
        <comment>CSV column heading</comment>
        <translation>valina_mg</translation>
    </message>
    <message>
        <source>allowance_mg</source>
        <comment>CSV column heading</comment>
        <translation>tolerancia_mg</translation>
    </message>
    <message>
        <source>remaining_mg</source>
        <comment>CSV column heading</comment>
        <translation>restante_mg</translation>
    </message>
    <message>
        <source>over_allowance</source>
        <comment>CSV column heading</comment>
        <translation>excede_tolerancia</translation>
    </message>
    <message>
        <source>entries</source>
        <comment>CSV column heading</comment>
        <translation>entradas</translation>
    </message>
    <message>
        <source>entries_with_isoleucine</source>
        <comment>CSV column heading</comment>
        <translation>entradas_con_isoleucina</translation>
    </message>
    <message>
        <source>entries_with_valine</source>
        <comment>CSV column heading</comment>
        <translation>entradas_con_valina</translation>
    </message>
    <message>
        <source>leucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>leucina_umol_l</translation>
    </message>
    <message>
        <source>isoleucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>isoleucina_umol_l</translation>
    </message>
    <message>
        <source>valine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>valina_umol_l</translation>
    </message>
    <message>
        <source>alloisoleucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translation>aloisoleucina_umol_l</translation>
    </message>
    <message>
        <source>note</source>
        <comment>CSV column heading</comment>
        <translation>nota</translation>
    </message>
    <message>
        <source>recipe</source>
        <comment>CSV column heading</comment>
        <translation>receta</translation>
    </message>
    <message>
        <source>makes</source>
        <comment>CSV column heading</comment>
        <translation>porciones</translation>
    </message>
    <message>
        <source>ingredient</source>
        <comment>CSV column heading</comment>
        <translation>ingrediente</translation>
    </message>
    <message>
        <source>amount</source>
        <comment>CSV column heading</comment>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>measure</source>
        <comment>CSV column heading</comment>
        <translation>medida</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>CSV column heading</comment>
        <translation>gramos</translation>
    </message>
    <message>
        <source>source</source>
        <comment>CSV column heading</comment>
        <translation>origen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>cannot keep %1 to put it back: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede conservar %1 para restituirlo: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>Made the folder %2 and exported %1 to it.</source>
        <extracomment>%1 the names of the files written, %2 the folder.</extracomment>
        <translation>Se creó la carpeta %2 y se exportaron a ella: %1.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Se exportaron a %2: %1.</translation>
    </message>
    <message>
        <source>The export to %1 could not be written. Error: %2</source>
        <extracomment>%1 the folder as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir la exportación en %1. Error: %2</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file itself; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>No se pudo escribir la exportación: %1 es el propio archivo de datos; elija otra carpeta.</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file&apos;s journal; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>No se pudo escribir la exportación: %1 es el registro de transacciones del archivo de datos; elija otra carpeta.</translation>
    </message>
</context>
<context>
    <name>data_identity</name>
    <message>
        <source>The data file was replaced (restored from a backup) since this list was read. The list has been read again; nothing was changed.</source>
        <translation>El archivo de datos se reemplazó (se restauró desde una copia de seguridad) después de leer esta lista. La lista se ha vuelto a leer; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>This row was changed or deleted in another copy of Brevanto since this list was read. The list has been read again; nothing was changed.</source>
        <translation>Esta fila se cambió o se eliminó en otra copia de Brevanto abierta después de leer esta lista. La lista se ha vuelto a leer; no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>db_routines</name>
    <message>
        <source>Database could not be created.</source>
        <translation>No se pudo crear la base de datos.</translation>
    </message>
    <message>
        <source>The database couldn&apos;t be opened. Error: </source>
        <extracomment>Followed by the reason, often SQLite&apos;s own English text; keep the space at the end.</extracomment>
        <translation>No se pudo abrir la base de datos. Error: </translation>
    </message>
</context>
<context>
    <name>dialog_controls</name>
    <message>
        <source>Every day in the diary</source>
        <extracomment>Check box of the export and clinic report dialogs: the range is the whole diary.</extracomment>
        <translation>Todos los días del diario</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <extracomment>The first day of a date range; &amp; marks the Alt key letter, which must differ from the one of &quot;To:&quot;.</extracomment>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The last day of a date range; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Hasta:</translation>
    </message>
</context>
<context>
    <name>diary</name>
    <message>
        <source>Isoleucine</source>
        <extracomment>Amino acid, at the start of a day&apos;s total such as &quot;Isoleucine 120 mg&quot;.</extracomment>
        <translation>Isoleucina</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>Amino acid, at the start of a day&apos;s total such as &quot;Valine 120 mg&quot;.</extracomment>
        <translation>Valina</translation>
    </message>
    <message>
        <source>%1 %2 mg</source>
        <extracomment>A day&apos;s total of an amino acid: %1 its name, %2 the figure.</extracomment>
        <translatorcomment>Same as English: name, figure, unit.</translatorcomment>
        <translation>%1 %2 mg</translation>
    </message>
    <message>
        <source>%1 %2 mg in %3 of %4 entries</source>
        <extracomment>A day&apos;s total of an amino acid that only some entries give: %1 its name, %2 the figure, %3 how many entries give it, %4 how many entries the day has.</extracomment>
        <translation>%1 %2 mg en %3 de %4 entradas</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <extracomment>The day&apos;s protein, %1 the figure in grams.</extracomment>
        <translation>Proteína %1 g</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>The day&apos;s leucine exchanges (30 mg of leucine each), %1 how many.</extracomment>
        <translatorcomment>Term: &apos;intercambio(s)&apos; for leucine exchanges (30 mg of leucine each), as Spanish and Latin American metabolic diet lists count exchanges; used throughout.</translatorcomment>
        <translation>Intercambios %1</translation>
    </message>
    <message>
        <source>%1 mg, no allowance set</source>
        <extracomment>The day&apos;s leucine when no daily allowance has been set; %1 the mg eaten.</extracomment>
        <translation>%1 mg, sin tolerancia definida</translation>
    </message>
    <message>
        <source>%1 of %2 mg</source>
        <extracomment>The day&apos;s leucine: %1 mg eaten of the allowance of %2 mg.</extracomment>
        <translation>%1 de %2 mg</translation>
    </message>
    <message>
        <source>%1 mg over the limit</source>
        <translation>%1 mg por encima del límite</translation>
    </message>
    <message>
        <source>%1 mg left, near the limit</source>
        <translation>Quedan %1 mg, cerca del límite</translation>
    </message>
    <message>
        <source>%1 mg left</source>
        <translation>Quedan %1 mg</translation>
    </message>
    <message>
        <source>Type the food&apos;s name before logging it.</source>
        <translation>Escriba el nombre del alimento antes de registrarlo.</translation>
    </message>
    <message>
        <source>The portion must be a number above 0, for example 1 or 0.5.</source>
        <translation>La porción debe ser un número mayor que 0, por ejemplo 1 o 0,5.</translation>
    </message>
    <message>
        <source>The servings must be a number above 0.</source>
        <translation>Las raciones deben ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was logged.</source>
        <translation>Escriba la leucina en mg como un número, 0 o más, por ejemplo 120. No se ha registrado nada.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>La proteína en g debe ser un número, 0 o más, o quedar vacía.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>La isoleucina en mg debe ser un número, 0 o más, o quedar vacía.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>La valina en mg debe ser un número, 0 o más, o quedar vacía.</translation>
    </message>
    <message>
        <source>The exchanges must be a number, 0 or more, or left empty.</source>
        <translation>Los intercambios deben ser un número, 0 o más, o quedar vacíos.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 13:30.</source>
        <translation>Escriba la hora como horas y minutos, por ejemplo 13:30.</translation>
    </message>
    <message>
        <source>Choose one of the meals.</source>
        <translation>Elija una de las comidas.</translation>
    </message>
    <message>
        <source>The day is not a date.</source>
        <translation>El día no es una fecha.</translation>
    </message>
    <message>
        <source>The figures are too large to log.</source>
        <translation>Las cifras son demasiado grandes para registrarlas.</translation>
    </message>
    <message>
        <source>Tick the foods of the meal first, then log them.</source>
        <translation>Marque primero los alimentos de la comida y luego regístrelos.</translation>
    </message>
    <message>
        <source>The leucine of “%1” is not a number of mg, 0 or more, so nothing was logged.</source>
        <translation>La leucina de “%1” no es un número de mg, 0 o más, así que no se ha registrado nada.</translation>
    </message>
    <message>
        <source>Calculate a food first, then log it.</source>
        <translation>Calcule primero un alimento y luego regístrelo.</translation>
    </message>
</context>
<context>
    <name>diary::DiaryModel</name>
    <message>
        <source>Time</source>
        <extracomment>Column heading: the time of day an entry was eaten.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Meal</source>
        <extracomment>Column heading: the meal category (Breakfast, Lunch, ...).</extracomment>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Column heading: the food&apos;s name.</extracomment>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Servings</source>
        <extracomment>Column heading: servings of the food&apos;s label eaten.</extracomment>
        <translatorcomment>&apos;ración/raciones&apos; for servings of a food&apos;s label and &apos;porción/porciones&apos; for a portion (a recipe&apos;s portions, a measure of the food reference): the program keeps the two apart.</translatorcomment>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <extracomment>Column heading, short: protein eaten in grams.</extracomment>
        <translation>Proteína (g)</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>Column heading, short: leucine eaten in milligrams.</extracomment>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <extracomment>Column heading, short: leucine exchanges (30 mg of leucine each).</extracomment>
        <translation>Intercambios</translation>
    </message>
    <message>
        <source>Isoleucine
(mg)</source>
        <extracomment>Column heading on two lines (keep the line break): isoleucine eaten in milligrams.</extracomment>
        <translation>Isoleucina
(mg)</translation>
    </message>
    <message>
        <source>Valine
(mg)</source>
        <extracomment>Column heading on two lines (keep the line break): valine eaten in milligrams.</extracomment>
        <translation>Valina
(mg)</translation>
    </message>
</context>
<context>
    <name>export_window::ExportDialog</name>
    <message>
        <source>Export</source>
        <extracomment>The window&apos;s title: the data exported as CSV files for a spreadsheet or a clinic.</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
</context>
<context>
    <name>food_reference</name>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the food reference cannot be read; it fills %1 of &quot;cannot be read (%1)&quot;.</extracomment>
        <translation>no es una base de datos</translation>
    </message>
    <message>
        <source>it is damaged or cut short</source>
        <translation>está dañada o truncada</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is a database of another kind</source>
        <translation>es una base de datos de otro tipo</translation>
    </message>
    <message>
        <source>it is of format %1, and this version of Brevanto reads format %2</source>
        <translation>tiene el formato %1, y esta versión de Brevanto lee el formato %2</translation>
    </message>
    <message>
        <source>it holds %1 foods of the %2 it should</source>
        <translation>contiene %1 alimentos de los %2 que debería</translation>
    </message>
    <message>
        <source>it is incomplete</source>
        <translation>está incompleta</translation>
    </message>
    <message>
        <source>The food reference is not installed: its file was not found beside the program. Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>La tabla de alimentos no está instalada: no se encontró su archivo junto al programa. Todo lo demás funciona como antes; al reinstalar Brevanto se recupera.</translation>
    </message>
    <message>
        <source>The food reference cannot be read (%1). Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>No se puede leer la tabla de alimentos (%1). Todo lo demás funciona como antes; al reinstalar Brevanto se recupera.</translation>
    </message>
</context>
<context>
    <name>food_reference::FoundModel</name>
    <message>
        <source>no figure</source>
        <extracomment>Read out by a screen reader for an empty protein cell.</extracomment>
        <translation>sin dato</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Column heading.</extracomment>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Leucine (mg/100 g)</source>
        <extracomment>Column heading: milligrams of leucine in 100 grams of the food. Its column is as wide as this text.</extracomment>
        <translation>Leucina (mg/100 g)</translation>
    </message>
    <message>
        <source>Protein (g/100 g)</source>
        <extracomment>Column heading: grams of protein in 100 grams of the food. Its column is as wide as this text.</extracomment>
        <translation>Proteína (g/100 g)</translation>
    </message>
</context>
<context>
    <name>formAbout</name>
    <message>
        <source>Legal</source>
        <extracomment>Title of the Legal and About window, 282 pixels wide.</extracomment>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Legal and About text</source>
        <translation>Texto legal y acerca de</translation>
    </message>
    <message>
        <source>Brevanto ver. %1</source>
        <extracomment>The product name and its version, 242 pixels wide: at most about 35 characters.</extracomment>
        <translation>Brevanto versión %1</translation>
    </message>
</context>
<context>
    <name>formBlood</name>
    <message>
        <source>Blood Levels</source>
        <translation>Niveles en sangre</translation>
    </message>
    <message>
        <source>Delete Sample</source>
        <translation>Eliminar muestra</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Leucine target range, from the clinic&apos;s letter</source>
        <translation>Rango objetivo de leucina indicado por la clínica</translation>
    </message>
    <message>
        <source>Save Target</source>
        <translation>Guardar rango</translation>
    </message>
    <message>
        <source>Blood samples</source>
        <translation>Muestras de sangre</translation>
    </message>
    <message>
        <source>Add a sample</source>
        <translation>Añadir una muestra</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Add Sample</source>
        <translation>Añadir muestra</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Target low</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Target high</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Samples are marked against %1 to %2 %3.</source>
        <extracomment>%1 and %2 the low and high ends of the leucine target range, %3 its unit.</extracomment>
        <translation>Las muestras se comparan con el rango de %1 a %2 %3.</translation>
    </message>
    <message>
        <source>Samples are marked against at most %1 %2.</source>
        <extracomment>%1 the high end of the leucine target range, %2 its unit.</extracomment>
        <translation>Las muestras se comparan con un máximo de %1 %2.</translation>
    </message>
    <message>
        <source>Samples are marked against at least %1 %2.</source>
        <extracomment>%1 the low end of the leucine target range, %2 its unit.</extracomment>
        <translation>Las muestras se comparan con un mínimo de %1 %2.</translation>
    </message>
    <message>
        <source>No target range yet: type the one from the clinic&apos;s letter.</source>
        <translation>Aún no hay rango objetivo: escriba el que le indicó la clínica.</translation>
    </message>
    <message>
        <source>Edit Sample</source>
        <translation>Editar muestra</translation>
    </message>
</context>
<context>
    <name>formDBInfo</name>
    <message>
        <source>Add</source>
        <extracomment>Title of the small window that saves the calculation as a food.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Name your food. You can have the same food with different serving amounts, just recalculated and save with a identifying name; “potatoes two servings” for example.</source>
        <translation>Ponga un nombre al alimento. Puede tener el mismo alimento con distintas cantidades de raciones: vuelva a calcularlo y guárdelo con un nombre que lo identifique; por ejemplo, “arroz dos raciones”.</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Caption over the food name field.</extracomment>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Caption over the meal category (Dinner, Lunch, ...) popup.</extracomment>
        <translation>Categoría</translation>
    </message>
</context>
<context>
    <name>formDiary</name>
    <message>
        <source>%1 — food reference</source>
        <extracomment>A food of the food reference in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — tabla de alimentos</translation>
    </message>
    <message>
        <source>%1 — recipe</source>
        <extracomment>A recipe in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — receta</translation>
    </message>
    <message>
        <source>Measured figures of the food reference: choose it, then the measure and the portion.</source>
        <translation>Cifras medidas de la tabla de alimentos: elija el alimento y luego la medida y la porción.</translation>
    </message>
    <message>
        <source>The figures of one portion of the recipe: Portion counts portions.</source>
        <translation>Las cifras son las de una porción de la receta: Porción indica cuántas porciones.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Entradas del diario</translation>
    </message>
    <message>
        <source>Leucine today</source>
        <translation>Leucina de hoy</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucina</translation>
    </message>
    <message>
        <source>Add to the day</source>
        <translation>Añadir al día</translation>
    </message>
    <message>
        <source>How many times the food&apos;s figures were eaten.</source>
        <translation>Cuántas veces se comió la cantidad a la que corresponden las cifras del alimento.</translation>
    </message>
    <message>
        <source>One portion of the food: 100 g or one of its household measures.</source>
        <translation>Una porción del alimento: 100 g o una de sus medidas caseras.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>leucine ÷ 30</source>
        <extracomment>Shown in the empty Exchanges field: left empty, exchanges are the leucine divided by 30.</extracomment>
        <translation>leucina ÷ 30</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Button: writes the food to the day&apos;s diary.</extracomment>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Portion</source>
        <translation>Porción</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteína (g)</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <translation>Intercambios</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucina (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valina (mg)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of the day&apos;s leucine allowance eaten, %1 a whole number of percent.</extracomment>
        <translatorcomment>Same as English: Spanish also writes a space before %.</translatorcomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar entrada</translation>
    </message>
</context>
<context>
    <name>formHistory</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The label of the popup that chooses how many days the chart shows.</extracomment>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The range popup&apos;s item for any dates chosen in the From and To fields.</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Leucine per day</source>
        <translation>Leucina por día</translation>
    </message>
</context>
<context>
    <name>formOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the Options window, 282 pixels wide.</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Recommended Leucine(mg) Per Day:</source>
        <extracomment>Caption over the daily leucine allowance field, 242 pixels wide: at most about 36 characters. (mg) is milligrams.</extracomment>
        <translatorcomment>Term: &apos;tolerancia diaria (de leucina)&apos; for the daily leucine allowance the clinic sets, as Spanish and Latin American metabolic clinics speak of a patient&apos;s leucine tolerance; &apos;tolerancia&apos; alone where room is short. Used throughout.</translatorcomment>
        <translation>Tolerancia diaria de leucina (mg):</translation>
    </message>
    <message>
        <source>provided by physician/nutritionist</source>
        <extracomment>Note under the allowance field: the figure comes from the user&apos;s doctor or dietitian. 242 pixels wide: at most about 36 characters.</extracomment>
        <translation>indicada por su médico o dietista</translation>
    </message>
</context>
<context>
    <name>formRecipeSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Guardar como alimento</translation>
    </message>
    <message>
        <source>One portion of “%1” is saved to your foods under its name.</source>
        <translation>Una porción de “%1” se guarda en sus alimentos con su nombre.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>formRecipes</name>
    <message>
        <source>Type an ingredient&apos;s name in Add ingredient and choose it (Return) before adding it.</source>
        <translation>Escriba el nombre de un ingrediente en Añadir ingrediente y elíjalo (Intro) antes de añadirlo.</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Eliminar receta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>Remove Ingredient</source>
        <translation>Quitar ingrediente</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <extracomment>What Undo undoes, as in &quot;Undo New Recipe&quot;.</extracomment>
        <translation>Nueva receta</translation>
    </message>
    <message>
        <source>Duplicate Recipe</source>
        <translation>Duplicar receta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Makes</source>
        <extracomment>Before the field with the number of portions a recipe makes; &quot;portions&quot; follows the field.</extracomment>
        <translatorcomment>&apos;Rinde [12] porciones&apos;: the recipe yields that many portions.</translatorcomment>
        <translation>Rinde</translation>
    </message>
    <message>
        <source>portions</source>
        <extracomment>After the field with the number of portions a recipe makes (&quot;Makes [12] portions&quot;).</extracomment>
        <translation>porciones</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Whole recipe</source>
        <translation>Receta entera</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Una porción</translation>
    </message>
    <message>
        <source>Add an ingredient</source>
        <translation>Añadir un ingrediente</translation>
    </message>
    <message>
        <source>Add ingredient</source>
        <translation>Añadir ingrediente</translation>
    </message>
    <message>
        <source>A saved food, a food of the reference, or any name to type its figures</source>
        <translation>Un alimento guardado, uno de la tabla de alimentos o cualquier nombre para escribir sus cifras</translation>
    </message>
    <message>
        <source>Ingredients offered</source>
        <translation>Ingredientes propuestos</translation>
    </message>
    <message>
        <source>Choose the ingredient above; its amount is asked here.</source>
        <translation>Elija el ingrediente arriba; aquí se pide su cantidad.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>optional</source>
        <extracomment>Shown in an empty figure field that may be left empty; the field is narrow.</extracomment>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteína (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucina (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valina (mg)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Portions</source>
        <extracomment>Beside the number of portions to log to the diary or save.</extracomment>
        <translation>Porciones</translation>
    </message>
    <message>
        <source>Log a Portion</source>
        <translation>Registrar una porción</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Guardar como alimento…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>No recipe chosen: choose one in the list, or make a new one with New Recipe.</source>
        <translation>No hay ninguna receta elegida: elija una de la lista o cree una nueva con Nueva receta.</translation>
    </message>
    <message>
        <source>No ingredients yet: add them below.</source>
        <translation>Aún no hay ingredientes: añádalos abajo.</translation>
    </message>
    <message>
        <source>1 ingredient</source>
        <translation>1 ingrediente</translation>
    </message>
    <message>
        <source>%1 ingredients</source>
        <translation>%1 ingredientes</translation>
    </message>
    <message>
        <source>Delete the recipe “%1” and its %2? Undo (Ctrl+Z) brings it back.</source>
        <extracomment>%1 is the recipe&apos;s name, %2 &quot;1 ingredient&quot; or &quot;3 ingredients&quot;.</extracomment>
        <translation>¿Eliminar la receta “%1” (%2)? Deshacer (Ctrl+Z) la recupera.</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Se eliminó “%1”.</translation>
    </message>
    <message>
        <source>Rename Recipe</source>
        <translation>Renombrar receta</translation>
    </message>
    <message>
        <source>Change Makes</source>
        <translation>Cambiar porciones</translation>
    </message>
    <message>
        <source>%1 (your foods, %2)</source>
        <extracomment>A saved food offered as an ingredient: %1 is its name, %2 its meal category.</extracomment>
        <translation>%1 (sus alimentos, %2)</translation>
    </message>
    <message>
        <source>%1 (food reference)</source>
        <extracomment>A food of the food reference offered as an ingredient; %1 is its (English) name.</extracomment>
        <translation>%1 (tabla de alimentos)</translation>
    </message>
    <message>
        <source>%1 (type its figures)</source>
        <extracomment>What the user typed, offered as an ingredient whose figures are typed by hand.</extracomment>
        <translation>%1 (escribir sus cifras)</translation>
    </message>
    <message>
        <source>%1, from the food reference: type the amount and choose the measure, then Add.</source>
        <translation>%1, de la tabla de alimentos: escriba la cantidad y elija la medida; luego, Añadir.</translation>
    </message>
    <message>
        <source>%1, from your foods: type the number of its servings, then Add.</source>
        <translation>%1, de sus alimentos: escriba el número de raciones; luego, Añadir.</translation>
    </message>
    <message>
        <source>%1: type the figures of the whole amount used, leucine at least, then Add.</source>
        <translation>%1: escriba las cifras de toda la cantidad usada, al menos la leucina; luego, Añadir.</translation>
    </message>
    <message>
        <source>Add Ingredient</source>
        <translation>Añadir ingrediente</translation>
    </message>
    <message>
        <source>Change Ingredient</source>
        <translation>Cambiar ingrediente</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <translation>Registrado en el diario del %1.</translation>
    </message>
    <message>
        <source>A portion was saved to your foods under %1.</source>
        <extracomment>%1 is the meal category the portion was saved under.</extracomment>
        <translation>Se guardó una porción en sus alimentos, en la categoría %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The recipe card was saved.</source>
        <translation>Se guardó la ficha de la receta.</translation>
    </message>
</context>
<context>
    <name>formReference</name>
    <message>
        <source>The amount must be a number above 0, for example 1 or 0.5.</source>
        <translation>La cantidad debe ser un número mayor que 0, por ejemplo 1 o 0,5.</translation>
    </message>
    <message>
        <source>Choose a food from the list first.</source>
        <translation>Elija primero un alimento de la lista.</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translation>Tabla de alimentos</translation>
    </message>
    <message>
        <source>Search foods</source>
        <translation>Buscar alimentos</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name, e.g. banana raw</source>
        <extracomment>Shown in the empty search field. The food names searched stay in English.</extracomment>
        <translatorcomment>Says that the names searched are English; the example stays English.</translatorcomment>
        <translation>Parte del nombre en inglés, p. ej. banana raw</translation>
    </message>
    <message>
        <source>Foods found</source>
        <translation>Alimentos encontrados</translation>
    </message>
    <message>
        <source>Portion</source>
        <extracomment>The box holding the chosen food&apos;s amount, measure and figures.</extracomment>
        <translation>Porción</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>How many of the measure: 1, 2, 0.5.</extracomment>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>A household measure or grams: &quot;cup (225 g)&quot;.</extracomment>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Log to Diary</source>
        <translation>Registrar en el diario</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Guardar como alimento…</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name to search %L1 foods.</source>
        <translation>Escriba parte del nombre de un alimento para buscar entre %L1 alimentos.</translation>
    </message>
    <message>
        <source>No food matches: try fewer or shorter words.</source>
        <translation>Ningún alimento coincide: pruebe con menos palabras o más cortas.</translation>
    </message>
    <message>
        <source>1 food matches.</source>
        <translation>1 alimento coincide.</translation>
    </message>
    <message>
        <source>%L1 foods match.</source>
        <translation>%L1 alimentos coinciden.</translation>
    </message>
    <message>
        <source>%L1 foods match; the best %L2 are shown.</source>
        <translation>%L1 alimentos coinciden; se muestran los %L2 mejores.</translation>
    </message>
    <message>
        <source>No food chosen yet: search above, then Return on one.</source>
        <translation>Aún no hay ningún alimento elegido: busque arriba y pulse Intro sobre uno.</translation>
    </message>
    <message>
        <source>Leucine is %1 % of this food&apos;s protein; the label estimate uses 6 %.</source>
        <extracomment>%1 is a percentage with one decimal. The label estimate is the calculator&apos;s figure from the protein on a food&apos;s label.</extracomment>
        <translation>La leucina es el %1 % de la proteína de este alimento; la estimación por etiqueta usa el 6 %.</translation>
    </message>
    <message>
        <source>This food has no protein figure; the label estimate uses 6 % of protein.</source>
        <translation>Este alimento no tiene dato de proteína; la estimación por etiqueta usa el 6 % de la proteína.</translation>
    </message>
    <message>
        <source>Leucine %1 mg</source>
        <extracomment>%1 is a figure. Leucine, isoleucine and valine are amino acids.</extracomment>
        <translation>Leucina %1 mg</translation>
    </message>
    <message>
        <source>Leucine: no figure</source>
        <translation>Leucina: sin dato</translation>
    </message>
    <message>
        <source>Isoleucine %1 mg</source>
        <translation>Isoleucina %1 mg</translation>
    </message>
    <message>
        <source>Isoleucine: no figure</source>
        <translation>Isoleucina: sin dato</translation>
    </message>
    <message>
        <source>Valine %1 mg</source>
        <translation>Valina %1 mg</translation>
    </message>
    <message>
        <source>Valine: no figure</source>
        <translation>Valina: sin dato</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <translation>Proteína %1 g</translation>
    </message>
    <message>
        <source>Protein: no figure</source>
        <translation>Proteína: sin dato</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>Leucine exchanges: 30 mg of leucine each.</extracomment>
        <translation>Intercambios %1</translation>
    </message>
    <message>
        <source>Exchanges: no figure</source>
        <translation>Intercambios: sin dato</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <extracomment>%1 is a date written in full.</extracomment>
        <translation>Registrado en el diario del %1.</translation>
    </message>
    <message>
        <source>Saved to your foods under %1.</source>
        <extracomment>%1 is a meal category: Breakfast, Snack, ...</extracomment>
        <translation>Guardado en sus alimentos, en la categoría %1.</translation>
    </message>
    <message>
        <source>USDA National Nutrient Database for Standard Reference, Release 24 (SR24), which is in the public domain.</source>
        <extracomment>The database&apos;s name is its own English title.</extracomment>
        <translatorcomment>The database&apos;s English title is kept.</translatorcomment>
        <translation>National Nutrient Database for Standard Reference del USDA, Release 24 (SR24), de dominio público.</translation>
    </message>
    <message>
        <source>Average measurements (USDA SR24, public domain): a product&apos;s label or your clinic&apos;s list comes first.</source>
        <extracomment>One line under the list, about as long as the English. SR24 is the database&apos;s short name; it stays as it is.</extracomment>
        <translation>Valores medios (USDA SR24, dominio público): priman la etiqueta del producto o la lista de su clínica.</translation>
    </message>
</context>
<context>
    <name>formReferenceSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Guardar como alimento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A stretch of days: %1 the first day, %2 the last, both written in full.</extracomment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>Nothing is recorded in these days; the chart shows the last %1 of them, %2.</source>
        <extracomment>%1 a number of days, %2 the stretch of days the chart shows (&quot;... to ...&quot;).</extracomment>
        <translation>No hay nada registrado en estos días; el gráfico muestra los últimos %1 días, %2.</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>sin registros</translation>
    </message>
    <message>
        <source>The chart shows %1, from the first to the last day with anything recorded.</source>
        <translation>El gráfico muestra %1: del primer al último día con algún registro.</translation>
    </message>
    <message>
        <source>first to last day recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>del primer al último día registrado</translation>
    </message>
    <message>
        <source>The chart shows %1, where most is recorded: the days recorded lie too far apart to draw them all.</source>
        <translation>El gráfico muestra %1, donde hay más registros: los días registrados están demasiado separados para dibujarlos todos.</translation>
    </message>
    <message>
        <source>where most is recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>donde hay más registros</translation>
    </message>
    <message>
        <source>Day (%1)</source>
        <extracomment>The chart&apos;s day axis title; %1 the year.</extracomment>
        <translation>Día (%1)</translation>
    </message>
    <message>
        <source>Day (%1–%2)</source>
        <extracomment>The chart&apos;s day axis title; %1 the first year, %2 the last.</extracomment>
        <translation>Día (%1–%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The day axis&apos;s title (%1), then which of the days it shows (%2).</extracomment>
        <translatorcomment>Same as English: two parts joined by a comma.</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Days logged: %1 of %2</source>
        <translation>Días registrados: %1 de %2</translation>
    </message>
    <message>
        <source>Days over the allowance: %1</source>
        <translation>Días por encima de la tolerancia: %1</translation>
    </message>
    <message>
        <source>Average daily leucine: %1 mg</source>
        <translation>Leucina media diaria: %1 mg</translation>
    </message>
    <message>
        <source>Average daily leucine: nothing logged</source>
        <translation>Leucina media diaria: nada registrado</translation>
    </message>
    <message>
        <source>no allowance set</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>sin tolerancia definida</translation>
    </message>
    <message>
        <source>nothing logged</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>nada registrado</translation>
    </message>
    <message>
        <source>%1 mg</source>
        <translatorcomment>Same as English: a figure and its unit.</translatorcomment>
        <translation>%1 mg</translation>
    </message>
    <message>
        <source>%1 mg over</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten above it.</extracomment>
        <translation>%1 mg por encima</translation>
    </message>
    <message>
        <source>%1 mg under</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten below it.</extracomment>
        <translation>%1 mg por debajo</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>%1 the deviation in mg (&quot;56 mg over&quot;), %2 it as a share of the allowance.</extracomment>
        <translatorcomment>Same as English: Spanish also writes a space before %.</translatorcomment>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>Average deviation from the allowance: %1</source>
        <translation>Desviación media respecto a la tolerancia: %1</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2</source>
        <extracomment>%1 the level, %2 its unit (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucina en sangre %1 %2</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2, %3</source>
        <extracomment>%1 the level, %2 its unit, %3 where it stands (&quot;above the target range&quot;).</extracomment>
        <translation>Leucina en sangre %1 %2, %3</translation>
    </message>
    <message>
        <source>Blood leucine</source>
        <extracomment>The chart&apos;s legend, for the samples of blood leucine.</extracomment>
        <translation>Leucina en sangre</translation>
    </message>
    <message>
        <source>Blood leucine %1</source>
        <extracomment>The chart&apos;s legend; %1 where the samples stand (&quot;above the target range&quot;).</extracomment>
        <translation>Leucina en sangre %1</translation>
    </message>
    <message>
        <source>Nothing logged</source>
        <translation>Nada registrado</translation>
    </message>
    <message>
        <source>Leucine %1 mg, no allowance set</source>
        <translation>Leucina %1 mg, sin tolerancia definida</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg over the allowance</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg eaten above it.</extracomment>
        <translation>Leucina %1 de %2 mg, %3 mg por encima de la tolerancia</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg left</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg left.</extracomment>
        <translation>Leucina %1 de %2 mg, quedan %3 mg</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entry</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 the number of diary entries (1).</extracomment>
        <translation>Proteína %1 g, intercambios %2, %3 entrada</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entries</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 diary entries.</extracomment>
        <translation>Proteína %1 g, intercambios %2, %3 entradas</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>Isoleucina</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>Valina</translation>
    </message>
</context>
<context>
    <name>history_chart::Chart</name>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>The chart&apos;s left axis title: leucine eaten per day, in milligrams.</extracomment>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Allowance (mg)</source>
        <extracomment>The chart&apos;s legend: the line of the day&apos;s leucine allowance.</extracomment>
        <translation>Tolerancia (mg)</translation>
    </message>
    <message>
        <source>Leucine eaten (mg)</source>
        <extracomment>The chart&apos;s legend: the bars of leucine eaten within the allowance.</extracomment>
        <translation>Leucina consumida (mg)</translation>
    </message>
    <message>
        <source>Over the allowance (mg)</source>
        <extracomment>The chart&apos;s legend: the striped part of a bar above the day&apos;s allowance.</extracomment>
        <translation>Por encima de la tolerancia (mg)</translation>
    </message>
    <message>
        <source>Blood leucine (%1)</source>
        <extracomment>The chart&apos;s right axis title; %1 the unit of the levels (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucina en sangre (%1)</translation>
    </message>
    <message>
        <source>Target range (%1)</source>
        <extracomment>The chart&apos;s legend: the band of the blood leucine target range; %1 its unit.</extracomment>
        <translation>Rango objetivo (%1)</translation>
    </message>
</context>
<context>
    <name>legal_text</name>
    <message>
        <source>The Brevanto developers, December 2026</source>
        <extracomment>Who wrote the program and when, the first line of the Legal and About text.</extracomment>
        <translation>Los desarrolladores de Brevanto, diciembre de 2026</translation>
    </message>
    <message>
        <source>Brevanto was written for people living with MSUD (maple syrup urine disease) to work out their leucine intake. Its calculations follow the article “The lowdown on leucine: grams, milligrams and exchanges” from the newsletter of the MSUD Family Support Group:
https://www.msud-support.org/</source>
        <extracomment>Keep the article&apos;s English title in quotes, and the address as it is.</extracomment>
        <translatorcomment>Term: &apos;MSUD (enfermedad de la orina con olor a jarabe de arce)&apos;: Spanish clinics keep the English abbreviation MSUD beside the Spanish name.</translatorcomment>
        <translation>Brevanto se escribió para personas con MSUD (enfermedad de la orina con olor a jarabe de arce), para calcular su ingesta de leucina. Sus cálculos siguen el artículo “The lowdown on leucine: grams, milligrams and exchanges” del boletín del MSUD Family Support Group:
https://www.msud-support.org/</translation>
    </message>
    <message>
        <source>Talk to your doctor before you use this product. Let your physician judge whether this software meets your own needs. You use it at your own risk.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The sentence that only the English text is binding is added once, at the end of the &apos;Condiciones generales&apos; paragraph (the terms the user accepts), not after every paragraph.</translatorcomment>
        <translation>Consulte a su médico antes de usar este producto. Deje que su médico valore si este software se ajusta a sus necesidades. Lo usa bajo su propia responsabilidad.</translation>
    </message>
    <message>
        <source>Liability Disclaimer And User Agreement</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Exención de responsabilidad y acuerdo de usuario</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Condiciones generales</translation>
    </message>
    <message>
        <source>Brevanto is offered to you free of charge on the condition that you accept the terms, conditions and notices in this text without modification. By using the software you accept them.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>Last sentence added: only the English text of these terms is binding; the translation is for convenience. Said once here for the whole legal text.</translatorcomment>
        <translation>Brevanto se le ofrece gratuitamente con la condición de que acepte sin modificaciones los términos, condiciones y avisos de este texto. Al usar el software, usted los acepta. Solo es vinculante el texto en inglés de estas condiciones; la traducción se ofrece únicamente para su comodidad.</translation>
    </message>
    <message>
        <source>Disclaimer Of Liability And Reliability</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Exención de responsabilidad sobre la fiabilidad</translation>
    </message>
    <message>
        <source>Although every effort has been made to get it right, errors may occur. The Brevanto developers take no responsibility for typographical errors or for the accuracy of the calculations and information, and give no warranty as to their quality, content, completeness, suitability, adequacy, sequence or accuracy.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The binding-English sentence is said once, in the &apos;Condiciones generales&apos; paragraph.</translatorcomment>
        <translation>Aunque se ha hecho todo lo posible por que sea correcto, pueden producirse errores. Los desarrolladores de Brevanto no se responsabilizan de los errores tipográficos ni de la exactitud de los cálculos y la información, y no ofrecen ninguna garantía en cuanto a su calidad, contenido, integridad, idoneidad, suficiencia, orden o exactitud.</translation>
    </message>
    <message>
        <source>The information is offered as it stands, without warranties of any kind, and with no promise that the software is free of errors.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The binding-English sentence is said once, in the &apos;Condiciones generales&apos; paragraph.</translatorcomment>
        <translation>La información se ofrece tal cual, sin garantías de ningún tipo y sin promesa alguna de que el software esté libre de errores.</translation>
    </message>
    <message>
        <source>Information reported as inaccurate or misleading will, within reason, be corrected or removed. Please send such reports to the Brevanto developers through the project’s issue tracker.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The binding-English sentence is said once, in the &apos;Condiciones generales&apos; paragraph.</translatorcomment>
        <translation>La información que se comunique como inexacta o engañosa se corregirá o se eliminará, dentro de lo razonable. Envíe esas comunicaciones a los desarrolladores de Brevanto a través del gestor de incidencias del proyecto.</translation>
    </message>
    <message>
        <source>Disclaimer Of Damages</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Exención de responsabilidad por daños</translation>
    </message>
    <message>
        <source>You bear all risks of using this software, including damage to your computer, software or data by viruses or malfunction. The Brevanto developers are not liable for any direct, indirect, punitive, special, incidental or consequential damages arising from the use, misuse or inability to use the software or its information, on any legal ground, nor for any loss or injury caused by actions, omissions or circumstances beyond their control.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The binding-English sentence is said once, in the &apos;Condiciones generales&apos; paragraph.</translatorcomment>
        <translation>Usted asume todos los riesgos del uso de este software, incluidos los daños a su equipo, software o datos causados por virus o fallos de funcionamiento. Los desarrolladores de Brevanto no son responsables de ningún daño directo, indirecto, punitivo, especial, incidental o consecuente que se derive del uso, el mal uso o la imposibilidad de usar el software o su información, por ningún fundamento jurídico, ni de ninguna pérdida o lesión causada por acciones, omisiones o circunstancias ajenas a su control.</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Application icon drawn by the Brevanto developers.
The drawing ships with the program under resources/icons/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Icono de la aplicación dibujado por los desarrolladores de Brevanto.
El dibujo se distribuye con el programa en resources/icons/.</translation>
    </message>
    <message>
        <source>Toolbar icons drawn by the Brevanto developers.
The drawings ship with the program under resources/icons/toolbar/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Iconos de la barra de herramientas dibujados por los desarrolladores de Brevanto.
Los dibujos se distribuyen con el programa en resources/icons/toolbar/.</translation>
    </message>
</context>
<context>
    <name>mainWin</name>
    <message>
        <source>Saved foods</source>
        <translation>Alimentos guardados</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Add As Food</source>
        <extracomment>Button of 115 by 35 pixels that saves the calculation as a food: at most about 14 characters.</extracomment>
        <translation>Añadir alimento</translation>
    </message>
    <message>
        <source>Add a food in the meal database. I recommend only calculating actual amounts that you will eat for that product not the total servings listed the product.</source>
        <translation>Añade un alimento a la base de datos de comidas. Se recomienda calcular solo las cantidades reales que vaya a comer de ese producto, no el total de raciones que indica el producto.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Frame title over the protein and servings fields, 278 pixels wide: at most about 35 characters.</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Protein(g) per Serving:</source>
        <extracomment>Caption left of the protein field; about 145 pixels before the field starts: at most about 22 characters. (g) is grams.</extracomment>
        <translation>Proteína (g)/ración:</translation>
    </message>
    <message>
        <source>Enter the protein in grams from the product’s nutritional labeling. This is typically the amount per serving so if the product has 3 servings and list 2 grams or protein the total for all three would be 6 grams of protein.</source>
        <translation>Escriba los gramos de proteína de la etiqueta nutricional del producto. Suele ser la cantidad por ración, así que si el producto tiene 3 raciones e indica 2 gramos de proteína, el total de las tres sería 6 gramos de proteína.</translation>
    </message>
    <message>
        <source>Enter the servings from the product’s nutritional labeling or the amount you plan to consume.</source>
        <translation>Escriba las raciones de la etiqueta nutricional del producto o la cantidad que piensa consumir.</translation>
    </message>
    <message>
        <source>Enter Serving Amount:</source>
        <extracomment>Caption left of the servings field, 139 pixels wide: at most about 21 characters.</extracomment>
        <translation>Número de raciones:</translation>
    </message>
    <message>
        <source>Recommended Mg Leucine Per Day</source>
        <extracomment>Frame title over the remaining allowance, 278 pixels wide: at most about 38 characters. Mg is milligrams.</extracomment>
        <translation>Tolerancia diaria de leucina (mg)</translation>
    </message>
    <message>
        <source>Leucine Remaining:</source>
        <extracomment>Caption left of the field with the leucine left of the day&apos;s allowance, 135 pixels wide: at most about 20 characters.</extracomment>
        <translation>Leucina restante:</translation>
    </message>
    <message>
        <source>Meal Total Protein(g):</source>
        <extracomment>Caption of the ticked foods&apos; protein total: at most about 22 characters. (g) is grams.</extracomment>
        <translation>Proteína total (g):</translation>
    </message>
    <message>
        <source>Meal Total Leucine(mg):</source>
        <extracomment>Caption of the ticked foods&apos; leucine total: at most about 22 characters. (mg) is milligrams.</extracomment>
        <translation>Leucina total (mg):</translation>
    </message>
    <message>
        <source>Total Exchange:</source>
        <extracomment>Caption of the ticked foods&apos; total of leucine exchanges (30 mg of leucine each): at most about 22 characters.</extracomment>
        <translation>Intercambios totales:</translation>
    </message>
</context>
<context>
    <name>meals</name>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translatorcomment>&apos;Almuerzo&apos; is the midday meal in Latin America and in the dictionary; understood in Spain.</translatorcomment>
        <translation>Almuerzo</translation>
    </message>
    <message>
        <source>Brunch</source>
        <translatorcomment>Same word in Spanish (loanword in common use).</translatorcomment>
        <translation>Brunch</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation>Desayuno</translation>
    </message>
    <message>
        <source>Snack</source>
        <translatorcomment>&apos;Merienda&apos; (a snack between meals), understood in Spain and Latin America.</translatorcomment>
        <translation>Merienda</translation>
    </message>
    <message>
        <source>Desert</source>
        <extracomment>The sweet course after a meal, dessert; the program has always spelled it &quot;Desert&quot;.</extracomment>
        <translatorcomment>Dessert: the English source spells it &apos;Desert&apos;.</translatorcomment>
        <translation>Postre</translation>
    </message>
    <message>
        <source>Beverage</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <source>Sel.</source>
        <extracomment>Heading of the tick column of the food list (&quot;Selected&quot;); 40 pixels: about 4 characters.</extracomment>
        <translatorcomment>Same abbreviation in Spanish (seleccionado); 4 characters of room.</translatorcomment>
        <translation>Sel.</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Heading of the food name column of the food list.</extracomment>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Ctg</source>
        <extracomment>Heading of the meal category column (&quot;Category&quot;); 110 pixels: about 12 characters.</extracomment>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Srv.</source>
        <extracomment>Heading of the servings column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Abbreviates &apos;raciones&apos; (servings).</translatorcomment>
        <translation>Rac.</translation>
    </message>
    <message>
        <source>Leu.</source>
        <extracomment>Heading of the leucine (mg) column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Same abbreviation in Spanish (leucina).</translatorcomment>
        <translation>Leu.</translation>
    </message>
    <message>
        <source>Prt.</source>
        <extracomment>Heading of the protein (g) column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Abbreviates &apos;proteína&apos;.</translatorcomment>
        <translation>Prot.</translation>
    </message>
    <message>
        <source>Exc.</source>
        <extracomment>Heading of the leucine exchanges column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Abbreviates &apos;intercambios&apos; (leucine exchanges).</translatorcomment>
        <translation>Int.</translation>
    </message>
</context>
<context>
    <name>meals::FoodListView</name>
    <message>
        <source>Delete</source>
        <extracomment>The one item of the menu a right click on a food opens.</extracomment>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>private_files</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>That is the data file itself.</source>
        <translation>Ese es el propio archivo de datos.</translation>
    </message>
    <message>
        <source>That is the data file&apos;s journal.</source>
        <extracomment>The journal is SQLite&apos;s file beside the data file that makes a save all-or-nothing.</extracomment>
        <translation>Ese es el registro de transacciones del archivo de datos.</translation>
    </message>
</context>
<context>
    <name>recipe_card</name>
    <message>
        <source>%1 not known</source>
        <extracomment>A figure that no ingredient has; %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;.</extracomment>
        <translation>%1: sin dato</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A figure line: %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;, %2 the figure, %3 its unit (&quot;g&quot; or &quot;mg&quot;).</extracomment>
        <translatorcomment>Same as English: name, figure, unit.</translatorcomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 in %2 of %3 ingredients</source>
        <extracomment>%1 is a figure line (&quot;Protein 4.2 g&quot;), %2 how many ingredients have the figure, %3 all of them.</extracomment>
        <translation>%1 en %2 de %3 ingredientes</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Leucine %1 mg, %2 exchanges</source>
        <extracomment>%1 is leucine in mg, %2 leucine exchanges (30 mg of leucine each).</extracomment>
        <translation>Leucina %1 mg, %2 intercambios</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Proteína</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <extracomment>The amino acid.</extracomment>
        <translation>Isoleucina</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>The amino acid.</extracomment>
        <translation>Valina</translation>
    </message>
    <message>
        <source>Makes 1 portion</source>
        <translation>Rinde 1 porción</translation>
    </message>
    <message>
        <source>Makes %1 portions</source>
        <translation>Rinde %1 porciones</translation>
    </message>
    <message>
        <source>Printed by Brevanto on %1</source>
        <extracomment>%1 is the date the card was printed, written in full.</extracomment>
        <translation>Impreso con Brevanto el %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>No ingredients yet.</source>
        <translation>Aún no hay ingredientes.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteína (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucina (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valina (mg)</translation>
    </message>
    <message>
        <source>Whole recipe</source>
        <translation>Receta entera</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Una porción</translation>
    </message>
    <message>
        <source>The recipe card was written to %1.</source>
        <extracomment>%1 is the card&apos;s file as a full path.</extracomment>
        <translation>La ficha de la receta se escribió en %1.</translation>
    </message>
    <message>
        <source>The recipe card could not be written to %1. Error: %2</source>
        <extracomment>%1 is the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir la ficha de la receta en %1. Error: %2</translation>
    </message>
    <message>
        <source>The recipe card could not be made: its page could not be painted.</source>
        <translation>No se pudo hacer la ficha de la receta: no se pudo dibujar su página.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file itself.</source>
        <translation>No se pudo escribir la ficha de la receta: elija un archivo distinto del propio archivo de datos.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>No se pudo escribir la ficha de la receta: elija un archivo distinto del registro de transacciones del archivo de datos.</translation>
    </message>
</context>
<context>
    <name>recipes</name>
    <message>
        <source>%1 serving</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number, always 1 here.</extracomment>
        <translation>%1 ración</translation>
    </message>
    <message>
        <source>%1 servings</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number of servings.</extracomment>
        <translation>%1 raciones</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>An ingredient&apos;s amount: %1 is how many, %2 the household measure (&quot;medium (118 g)&quot;).</extracomment>
        <translatorcomment>Same as English: how many times a household measure.</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <extracomment>The name a copy of a recipe is given; %1 is the recipe&apos;s name.</extracomment>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>New recipe</source>
        <extracomment>The name a new recipe is given until the user types its own (&quot;New recipe 2&quot; when taken).</extracomment>
        <translation>Nueva receta</translation>
    </message>
    <message>
        <source>Type a name for the recipe.</source>
        <translation>Escriba un nombre para la receta.</translation>
    </message>
    <message>
        <source>Another recipe is already named “%1”. Choose another name.</source>
        <extracomment>%1 is the name the user typed for the recipe.</extracomment>
        <translation>Ya hay otra receta llamada “%1”. Elija otro nombre.</translation>
    </message>
    <message>
        <source>A recipe makes at least some of a portion: type a number above 0, for example 12.</source>
        <translation>Una receta rinde al menos una parte de una porción: escriba un número mayor que 0, por ejemplo 12.</translation>
    </message>
    <message>
        <source>The amount must be a number above 0, for example 2 or 0.5.</source>
        <translation>La cantidad debe ser un número mayor que 0, por ejemplo 2 o 0,5.</translation>
    </message>
    <message>
        <source>Type the ingredient&apos;s name.</source>
        <translation>Escriba el nombre del ingrediente.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was saved.</source>
        <translation>Escriba la leucina en mg como un número, 0 o más, por ejemplo 120. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>La proteína en g debe ser un número, 0 o más, o quedar vacía.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>La isoleucina en mg debe ser un número, 0 o más, o quedar vacía.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>La valina en mg debe ser un número, 0 o más, o quedar vacía.</translation>
    </message>
    <message>
        <source>The figures are too large to save.</source>
        <translation>Las cifras son demasiado grandes para guardarlas.</translation>
    </message>
    <message>
        <source>The saved food “%1” has no usable servings or leucine, so it cannot be added. Check it in the food list.</source>
        <extracomment>%1 is the saved food&apos;s name.</extracomment>
        <translation>El alimento guardado “%1” no tiene raciones o leucina utilizables, así que no se puede añadir. Revíselo en la lista de alimentos.</translation>
    </message>
    <message>
        <source>That food is no longer in the food list. Nothing was added.</source>
        <translation>Ese alimento ya no está en la lista de alimentos. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>Add the recipe&apos;s ingredients first: it has none yet.</source>
        <translation>Añada primero los ingredientes de la receta: aún no tiene ninguno.</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient: change its figures instead of its amount.</source>
        <translation>Las cifras escritas son las del ingrediente entero: cambie sus cifras en lugar de su cantidad.</translation>
    </message>
</context>
<context>
    <name>recipes::IngredientModel</name>
    <message>
        <source>as typed</source>
        <extracomment>The amount of an ingredient whose figures were typed for the whole of it.</extracomment>
        <translation>según lo escrito</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient.</source>
        <translation>Las cifras escritas son las del ingrediente entero.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteína (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translation>Isoleucina (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translation>Valina (mg)</translation>
    </message>
</context>
<context>
    <name>report_window</name>
    <message>
        <source>Page %1</source>
        <extracomment>The page number at the foot of a printed page.</extracomment>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Leucine per day</source>
        <extracomment>A heading of the report, above the chart.</extracomment>
        <translation>Leucina por día</translation>
    </message>
    <message>
        <source>Daily totals against the allowance</source>
        <extracomment>A heading of the report, above the table of daily totals.</extracomment>
        <translation>Totales diarios frente a la tolerancia</translation>
    </message>
    <message>
        <source>Blood levels</source>
        <extracomment>A heading of the report, above the blood samples.</extracomment>
        <translation>Niveles en sangre</translation>
    </message>
</context>
<context>
    <name>report_window::ReportDialog</name>
    <message>
        <source>Clinic Report</source>
        <extracomment>The title of the dialog that saves the clinic report as a PDF file.</extracomment>
        <translation>Informe clínico</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The title of the dialog that prints the clinic report.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter.</extracomment>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>save_food</name>
    <message>
        <source>You must provide a food name and calculation to save a record.</source>
        <translation>Para guardar un alimento debe escribir su nombre y hacer un cálculo.</translation>
    </message>
    <message>
        <source>The servings or protein changed after the last calculation. Press Calculate again before saving the food.</source>
        <extracomment>&quot;Calculate&quot; is the calculator&apos;s button.</extracomment>
        <translation>Las raciones o la proteína cambiaron después del último cálculo. Pulse Calcular de nuevo antes de guardar el alimento.</translation>
    </message>
</context>
<context>
    <name>save_options</name>
    <message>
        <source>Please enter a value 0 to 10000</source>
        <translation>Escriba un valor de 0 a 10000</translation>
    </message>
</context>
</TS>
