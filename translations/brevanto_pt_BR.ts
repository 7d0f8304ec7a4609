<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title in the main window&apos;s menu bar, which is 318 pixels wide with three menus: at most about 10 characters. &amp; marks the Alt key letter; use one not used by the other menus.</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clinic Report…</source>
        <translation>Relatório clínico…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Back Up Data…</source>
        <translation>Fazer backup dos dados…</translation>
    </message>
    <message>
        <source>Restore Data…</source>
        <translation>Restaurar dados…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>&amp; marks the letter that chooses the item while the File menu is open.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Diary</source>
        <extracomment>Menu title beside File and Help in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+D).</extracomment>
        <translation>&amp;Diário</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Abrir diário</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Blood Levels</source>
        <translation>Níveis sanguíneos</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translatorcomment>Term: &apos;tabela de alimentos&apos; for the food reference, as Brazilians know food composition tables (TACO); used throughout.</translatorcomment>
        <translation>Tabela de alimentos</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Receitas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title beside File and Diary in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+H).</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Legal and About</source>
        <translation>Aviso legal e sobre o Brevanto</translation>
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
        <translation>Refeições</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Mais botões da barra de ferramentas</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>The data were backed up to %1.</source>
        <extracomment>%1 is the backup file&apos;s full path.</extracomment>
        <translation>Foi feito o backup dos dados em %1.</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>não há pasta de dados</translation>
    </message>
    <message>
        <source>The backup could not be made. Error: %1</source>
        <translation>Não foi possível fazer o backup. Erro: %1</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file itself.</source>
        <translation>Não foi possível fazer o backup: escolha um arquivo diferente do próprio arquivo de dados.</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file&apos;s journal.</source>
        <translation>Não foi possível fazer o backup: escolha um arquivo diferente do arquivo de journal do arquivo de dados.</translation>
    </message>
    <message>
        <source>The backup could not be made: the data file is damaged (integrity check: %1).</source>
        <translation>Não foi possível fazer o backup: o arquivo de dados está danificado (verificação de integridade: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored. Error: %1</source>
        <translation>O arquivo não pode ser restaurado. Erro: %1</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is a folder, not a file.</source>
        <translation>O arquivo não pode ser restaurado: é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an ordinary file (it is a pipe, a socket or a device).</source>
        <translation>O arquivo não pode ser restaurado: não é um arquivo comum (é um pipe, um socket ou um dispositivo).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is incomplete (shorter than its header says).</source>
        <translation>O arquivo não pode ser restaurado: está incompleto (é menor do que o cabeçalho indica).</translation>
    </message>
    <message>
        <source>The file cannot be restored: the data folder does not have enough free space for it (it needs %1).</source>
        <extracomment>%1 is a size such as &quot;12.5 MB&quot;.</extracomment>
        <translation>O arquivo não pode ser restaurado: a pasta de dados não tem espaço livre suficiente para ele (são necessários %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an SQLite database.</source>
        <translation>O arquivo não pode ser restaurado: não é um banco de dados SQLite.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is damaged (integrity check: %1).</source>
        <translation>O arquivo não pode ser restaurado: está danificado (verificação de integridade: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (no table %1).</source>
        <extracomment>%1 is a table&apos;s name in the file, left as it is.</extracomment>
        <translation>O arquivo não pode ser restaurado: não é um arquivo de dados do Brevanto (não há a tabela %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (table %1 has no column %2).</source>
        <extracomment>%1 is a table&apos;s name and %2 a column&apos;s name in the file, left as they are.</extracomment>
        <translation>O arquivo não pode ser restaurado: não é um arquivo de dados do Brevanto (a tabela %1 não tem a coluna %2).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a trigger (%1) that Brevanto does not make.</source>
        <translation>O arquivo não pode ser restaurado: contém um trigger (%1) que o Brevanto não cria.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a view (%1) that Brevanto does not make.</source>
        <translation>O arquivo não pode ser restaurado: contém uma view (%1) que o Brevanto não cria.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds an index (%1) that Brevanto does not make.</source>
        <translation>O arquivo não pode ser restaurado: contém um índice (%1) que o Brevanto não cria.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a virtual table (%1) that Brevanto does not make.</source>
        <translation>O arquivo não pode ser restaurado: contém uma tabela virtual (%1) que o Brevanto não cria.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a table (%1) that Brevanto does not make.</source>
        <translation>O arquivo não pode ser restaurado: contém uma tabela (%1) que o Brevanto não cria.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it was made by a newer version of Brevanto.</source>
        <translation>O arquivo não pode ser restaurado: foi criado por uma versão mais nova do Brevanto.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is the data file itself.</source>
        <translation>O arquivo não pode ser restaurado: é o próprio arquivo de dados.</translation>
    </message>
    <message>
        <source>The data could not be restored. Error: %1</source>
        <translation>Não foi possível restaurar os dados. Erro: %1</translation>
    </message>
    <message>
        <source>Replace the current data (%1) with the data in %2 (%3)?

The current data will be kept as %4, so this can be undone by restoring that file.</source>
        <extracomment>%1 and %3 describe the current data and the backup (&quot;last diary day …, 42 foods&quot;), %2 is the backup&apos;s path, %4 the path the current data are kept under.</extracomment>
        <translation>Substituir os dados atuais (%1) pelos dados de %2 (%3)?

Os dados atuais serão guardados como %4; assim, é possível desfazer a troca restaurando esse arquivo.</translation>
    </message>
    <message>
        <source>last diary day %1, %2</source>
        <extracomment>Describes a data file inside the restore question: %1 is a date, %2 &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>último dia do diário %1, %2</translation>
    </message>
    <message>
        <source>no diary entries, %1</source>
        <extracomment>Describes a data file inside the restore question: %1 is &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>nenhum registro no diário, %1</translation>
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
        <translation>que não pôde ser lido: %1</translation>
    </message>
    <message>
        <source>The data were restored from %1. The data as they were before are kept in %2.</source>
        <translation>Os dados foram restaurados de %1. Os dados como estavam antes foram guardados em %2.</translation>
    </message>
    <message>
        <source>The data were restored from %1.</source>
        <translation>Os dados foram restaurados de %1.</translation>
    </message>
</context>
<context>
    <name>blood</name>
    <message>
        <source>leucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The leucine level must be ...&quot;).</extracomment>
        <translatorcomment>Term: &apos;leucina&apos;, the amino acid&apos;s name in Brazilian Portuguese medical use; used throughout (abbreviated &apos;Leu.&apos; where room is short).</translatorcomment>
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
        <translatorcomment>Term: &apos;faixa-alvo&apos; for the target range of blood leucine, the usual word in Brazilian clinical use for the range a level should stay in; used throughout.</translatorcomment>
        <translation>abaixo da faixa-alvo</translation>
    </message>
    <message>
        <source>within the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>dentro da faixa-alvo</translation>
    </message>
    <message>
        <source>above the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>acima da faixa-alvo</translation>
    </message>
    <message>
        <source>Type the day as year-month-day, for example 2024-05-01.</source>
        <translation>Digite o dia como ano-mês-dia, por exemplo 2024-05-01.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 08:30.</source>
        <translation>Digite a hora como horas e minutos, por exemplo 08:30.</translation>
    </message>
    <message>
        <source>Type the leucine level as a number, 0 or more, for example 250. Nothing was saved.</source>
        <translation>Digite o nível de leucina como um número, 0 ou mais, por exemplo 250. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The %1 level must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <extracomment>%1 is an amino acid&apos;s name as it reads mid-sentence: isoleucine, valine or alloisoleucine.</extracomment>
        <translation>O nível de %1 deve ser um número, 0 ou mais, ou ficar vazio. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The levels are too large to save.</source>
        <translation>Os níveis são grandes demais para salvar.</translation>
    </message>
    <message>
        <source>Each end of the target range must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <translation>Cada extremo da faixa-alvo deve ser um número, 0 ou mais, ou ficar vazio. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The low end of the target range must not be above its high end. Nothing was saved.</source>
        <translation>O limite inferior da faixa-alvo não pode ser maior que o limite superior. Nada foi salvo.</translation>
    </message>
</context>
<context>
    <name>blood::SampleModel</name>
    <message>
        <source>below</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is below it. One short word, as narrow as the column.</extracomment>
        <translation>abaixo</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is within it. One short word, as narrow as the column.</extracomment>
        <translation>dentro</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is above it. One short word, as narrow as the column.</extracomment>
        <translation>acima</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the blood sample was taken.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column heading: the time the blood sample was taken.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>Column heading over &quot;below&quot;, &quot;within&quot; or &quot;above&quot; the leucine target range.</extracomment>
        <translation>Faixa-alvo</translation>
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
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>the data file was replaced (restored from a backup) while saving; nothing was saved. Please try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>o arquivo de dados foi substituído (restaurado de um backup) durante o salvamento; nada foi salvo. Tente novamente.</translation>
    </message>
    <message>
        <source>an earlier save was cut off, and it cannot be undone while the data file or its folder is read-only; nothing was changed. Make them writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>um salvamento anterior foi interrompido e não pode ser desfeito enquanto o arquivo de dados ou a pasta dele estiverem somente para leitura; nada foi alterado. Torne-os graváveis e tente novamente.</translation>
    </message>
    <message>
        <source>the data file&apos;s write-ahead log cannot be used while the data folder is read-only; nothing was changed. Make the folder writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter. The write-ahead log is SQLite&apos;s journal file beside the data file.</extracomment>
        <translation>o log de escrita antecipada (write-ahead log) do arquivo de dados não pode ser usado enquanto a pasta de dados estiver somente para leitura; nada foi alterado. Torne a pasta gravável e tente novamente.</translation>
    </message>
</context>
<context>
    <name>calc_leucine</name>
    <message>
        <source>Leu. %1mg, Exchange %2</source>
        <extracomment>The calculator&apos;s result in a box of about 250 pixels: &quot;Leu.&quot; is leucine, %1 its milligrams, %2 the leucine exchanges (30 mg of leucine each). Keep it short.</extracomment>
        <translatorcomment>Term: &apos;troca&apos; (troca de leucina, 30 mg) for a leucine exchange, as Brazilian diet lists count exchanges (&apos;lista de trocas&apos;); used throughout, &apos;Troc.&apos; where room is short.</translatorcomment>
        <translation>Leu. %1mg, Trocas %2</translation>
    </message>
</context>
<context>
    <name>clinic_report</name>
    <message>
        <source>below</source>
        <extracomment>A blood sample&apos;s place against the target range: below it. A table cell.</extracomment>
        <translation>abaixo</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>A blood sample&apos;s place against the target range: within it. A table cell.</extracomment>
        <translation>dentro</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>A blood sample&apos;s place against the target range: above it. A table cell.</extracomment>
        <translation>acima</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translation>Leucina (mg)</translation>
    </message>
    <message>
        <source>Allowance (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translation>Tolerância (mg)</translation>
    </message>
    <message>
        <source>Difference (mg)</source>
        <extracomment>A column heading: leucine eaten less the day&apos;s allowance.</extracomment>
        <translation>Diferença (mg)</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>A column heading: whether the day went over its allowance.</extracomment>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Nothing was logged in the diary in this period.</source>
        <translation>Nada foi registrado no diário neste período.</translation>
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
        <translation>acima</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>The &quot;Allowance (mg)&quot; column&apos;s cell of a day without an allowance.
----------
Follows &quot;Leucine target range:&quot;.</extracomment>
        <translation>não definida</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <extracomment>The target range&apos;s lower end (%1), upper end (%2) and unit (%3).</extracomment>
        <translation>%1 a %2 %3</translation>
    </message>
    <message>
        <source>at least %1 %2</source>
        <extracomment>A target range with a lower end only: %1 the level, %2 its unit.</extracomment>
        <translation>no mínimo %1 %2</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <extracomment>A target range with an upper end only: %1 the level, %2 its unit.</extracomment>
        <translation>no máximo %1 %2</translation>
    </message>
    <message>
        <source>Leucine target range: %1</source>
        <extracomment>%1 the range (&quot;100 to 300 µmol/L&quot;, &quot;at least ...&quot;, &quot;not set&quot;).</extracomment>
        <translation>Faixa-alvo de leucina: %1</translation>
    </message>
    <message>
        <source>No blood samples in this period.</source>
        <translation>Nenhuma amostra de sangue neste período.</translation>
    </message>
    <message>
        <source>%1 below</source>
        <extracomment>How many samples (%1) lie below the target range; part of &quot;Samples: %1, %2 the target range&quot;.</extracomment>
        <translation>%1 abaixo</translation>
    </message>
    <message>
        <source>%1 within</source>
        <extracomment>How many samples (%1) lie within the target range.</extracomment>
        <translation>%1 dentro</translation>
    </message>
    <message>
        <source>%1 above</source>
        <extracomment>How many samples (%1) lie above the target range.</extracomment>
        <translation>%1 acima</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <extracomment>The number of blood samples in the period.</extracomment>
        <translation>Amostras: %1</translation>
    </message>
    <message>
        <source>Samples: %1, %2 the target range</source>
        <extracomment>%1 the number of blood samples, %2 how many lie where (&quot;1 below, 2 within&quot;).</extracomment>
        <translation>Amostras: %1, %2 da faixa-alvo</translation>
    </message>
    <message>
        <source>%1. Average leucine: %2 %3</source>
        <extracomment>%1 the samples (&quot;Samples: 3, ...&quot;), %2 their mean leucine level, %3 its unit.</extracomment>
        <translation>%1. Leucina média: %2 %3</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A column heading of the report&apos;s table of blood samples.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A column heading: where the sample stands against the target range.</extracomment>
        <translation>Faixa-alvo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Clinic report</source>
        <extracomment>The report&apos;s title, on its first page and atop every later one.</extracomment>
        <translation>Relatório clínico</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 day)</source>
        <extracomment>%1 the first day, %2 the last (written in full), %3 the number of days (1).</extracomment>
        <translation>Período: %1 a %2 (%3 dia)</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 days)</source>
        <extracomment>%1 the first day, %2 the last, %3 the number of days.</extracomment>
        <translation>Período: %1 a %2 (%3 dias)</translation>
    </message>
    <message>
        <source>Made with Brevanto on %1</source>
        <extracomment>%1 the day the report was made, written in full.</extracomment>
        <translation>Criado com o Brevanto em %1</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: %1 mg</source>
        <extracomment>The daily leucine allowance the clinic set, as it stands now; %1 milligrams.</extracomment>
        <translatorcomment>Term: &apos;tolerância diária de leucina&apos; for the daily leucine allowance the clinic sets, as Brazilian metabolic clinics speak of a patient&apos;s leucine tolerance; used throughout (&apos;Tolerância&apos; alone in headings).</translatorcomment>
        <translation>Tolerância diária de leucina atual: %1 mg</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: not set</source>
        <translation>Tolerância diária de leucina atual: não definida</translation>
    </message>
    <message>
        <source>The clinic report was written to %1.</source>
        <extracomment>%1 the report&apos;s file, as a full path.</extracomment>
        <translation>O relatório clínico foi gravado em %1.</translation>
    </message>
    <message>
        <source>The clinic report could not be written to %1. Error: %2</source>
        <extracomment>%1 the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar o relatório clínico em %1. Erro: %2</translation>
    </message>
    <message>
        <source>The clinic report could not be made: its pages could not be painted.</source>
        <translation>Não foi possível criar o relatório clínico: as páginas não puderam ser desenhadas.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file itself.</source>
        <translation>Não foi possível gravar o relatório clínico: escolha um arquivo diferente do próprio arquivo de dados.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>Não foi possível gravar o relatório clínico: escolha um arquivo diferente do arquivo de journal do arquivo de dados.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Try &apos;brevanto --help&apos; for more information.</source>
        <extracomment>Second line after a command line mistake; keep &apos;brevanto --help&apos; as it is.</extracomment>
        <translation>Tente &apos;brevanto --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No food of the food reference matches &apos;%1&apos;.</source>
        <translation>Nenhum alimento da tabela de alimentos corresponde a &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>a food is missing</source>
        <translation>falta um alimento</translation>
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
        <translation>leucina não medida</translation>
    </message>
    <message>
        <source>isoleucine %1 mg</source>
        <translation>isoleucina %1 mg</translation>
    </message>
    <message>
        <source>isoleucine not measured</source>
        <translation>isoleucina não medida</translation>
    </message>
    <message>
        <source>valine %1 mg</source>
        <translation>valina %1 mg</translation>
    </message>
    <message>
        <source>valine not measured</source>
        <translation>valina não medida</translation>
    </message>
    <message>
        <source>protein %1 g</source>
        <translation>proteína %1 g</translation>
    </message>
    <message>
        <source>protein not measured</source>
        <translation>proteína não medida</translation>
    </message>
    <message>
        <source>and %1 more; add words to narrow the search.</source>
        <translation>e mais %1; acrescente palavras para refinar a busca.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Say what to do: --back-up, --restore, --export, --clinic-report or --look-up.</source>
        <translation>Diga o que fazer: --back-up, --restore, --export, --clinic-report ou --look-up.</translation>
    </message>
    <message>
        <source>Give only one of --back-up, --restore, --export, --clinic-report and --look-up.</source>
        <translation>Indique só um entre --back-up, --restore, --export, --clinic-report e --look-up.</translation>
    </message>
    <message>
        <source>Say what to look up: --look-up banana, say.</source>
        <extracomment>Keep the option; &quot;banana&quot; may become any food&apos;s name in the language.</extracomment>
        <translation>Diga o que procurar: --look-up banana, por exemplo.</translation>
    </message>
    <message>
        <source>--%1 does not apply to --look-up.</source>
        <translation>--%1 não se aplica a --look-up.</translation>
    </message>
    <message>
        <source>The file to restore cannot be empty.</source>
        <translation>O arquivo a restaurar não pode ficar em branco.</translation>
    </message>
    <message>
        <source>The file or folder to write cannot be empty.</source>
        <translation>O arquivo ou a pasta a gravar não pode ficar em branco.</translation>
    </message>
    <message>
        <source>A backup holds every day; --%1 does not apply to it.</source>
        <translation>Um backup contém todos os dias; --%1 não se aplica a ele.</translation>
    </message>
    <message>
        <source>Give --%1 only once.</source>
        <translation>Indique --%1 só uma vez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date: write it as YYYY-MM-DD, for example 2026-12-16.</source>
        <extracomment>Keep YYYY-MM-DD and the example date as they are: the command line takes dates in that form only.</extracomment>
        <translation>&apos;%1&apos; não é uma data: escreva-a como YYYY-MM-DD, por exemplo 2026-12-16.</translation>
    </message>
    <message>
        <source>The first day (--from) comes after the last (--to).</source>
        <translation>O primeiro dia (--from) vem depois do último (--to).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid UTF-8, so Brevanto cannot name that file or folder exactly; rename it and try again.</source>
        <translation>&apos;%1&apos; não é UTF-8 válido, então o Brevanto não consegue dar o nome exato a esse arquivo ou pasta; renomeie-o e tente novamente.</translation>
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
        <translation>Uso: brevanto [COMANDO]
Sem comando, o Brevanto abre sua janela. Com um comando, faz o trabalho sem
janela (não precisa de tela) e termina.

Comandos:
  --back-up FILE            Copia o arquivo de dados para FILE, já verificado,
                            mesmo com o Brevanto aberto. Nome sugerido:
                            brevanto-backup-YYYY-MM-DD.sqlite
  --restore FILE            Põe o backup FILE no lugar do arquivo de dados,
                            depois de verificá-lo. Os dados como estavam ficam
                            guardados na pasta de dados como
                            brevanto-before-restore-DATE.sqlite.
  --export FOLDER           Grava os dados como arquivos CSV em FOLDER.
  --clinic-report FILE.pdf  Grava o relatório clínico como arquivo PDF.
  --from YYYY-MM-DD         Com --export ou --clinic-report: o primeiro dia a
                            incluir.
  --to YYYY-MM-DD           Com --export ou --clinic-report: o último dia a
                            incluir.
  --look-up TEXT            Mostra os alimentos da tabela de alimentos (USDA
                            SR24) cujos nomes contêm as palavras de TEXT, os
                            melhores primeiro, com leucina, isoleucina, valina
                            e proteína por 100 g.
  --version                 Mostra a versão e termina.
  -h, --help                Mostra este texto.

Código de saída: 0 quando o trabalho foi feito, 1 quando falhou (o motivo é
mostrado na saída de erro padrão) ou --look-up não encontrou nada, 2 quando a
linha de comando não foi entendida.
</translation>
    </message>
    <message>
        <source>The clinic report is not available in this version.</source>
        <translation>O relatório clínico não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>data_commands</name>
    <message>
        <source>Brevanto backups (*.sqlite);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.sqlite)&quot;, &quot;;;&quot; and &quot;(*)&quot; exactly as they are.</extracomment>
        <translation>Backups do Brevanto (*.sqlite);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Back Up Data</source>
        <translation>Fazer backup dos dados</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar dados</translation>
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
        <translatorcomment>CSV headings are kept lowercase ASCII snake_case (no accents) so spreadsheets and scripts read them as easily as the English ones.</translatorcomment>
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
        <translation>porcoes</translation>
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
        <translation>trocas</translation>
    </message>
    <message>
        <source>saved_on</source>
        <comment>CSV column heading</comment>
        <translation>salvo_em</translation>
    </message>
    <message>
        <source>date</source>
        <comment>CSV column heading</comment>
        <translation>data</translation>
    </message>
    <message>
        <source>time</source>
        <comment>CSV column heading</comment>
        <translation>hora</translation>
    </message>
    <message>
        <source>meal</source>
        <comment>CSV column heading</comment>
        <translation>refeicao</translation>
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
        <translation>acima_da_tolerancia</translation>
    </message>
    <message>
        <source>entries</source>
        <comment>CSV column heading</comment>
        <translation>registros</translation>
    </message>
    <message>
        <source>entries_with_isoleucine</source>
        <comment>CSV column heading</comment>
        <translation>registros_com_isoleucina</translation>
    </message>
    <message>
        <source>entries_with_valine</source>
        <comment>CSV column heading</comment>
        <translation>registros_com_valina</translation>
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
        <translation>receita</translation>
    </message>
    <message>
        <source>makes</source>
        <comment>CSV column heading</comment>
        <translation>rende</translation>
    </message>
    <message>
        <source>ingredient</source>
        <comment>CSV column heading</comment>
        <translation>ingrediente</translation>
    </message>
    <message>
        <source>amount</source>
        <comment>CSV column heading</comment>
        <translation>quantidade</translation>
    </message>
    <message>
        <source>measure</source>
        <comment>CSV column heading</comment>
        <translation>medida</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>CSV column heading</comment>
        <translation>gramas</translation>
    </message>
    <message>
        <source>source</source>
        <comment>CSV column heading</comment>
        <translation>fonte</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>cannot keep %1 to put it back: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível guardar %1 para restaurá-lo: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>Made the folder %2 and exported %1 to it.</source>
        <extracomment>%1 the names of the files written, %2 the folder.</extracomment>
        <translation>A pasta %2 foi criada e nela foram exportados: %1.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Exportados para %2: %1.</translation>
    </message>
    <message>
        <source>The export to %1 could not be written. Error: %2</source>
        <extracomment>%1 the folder as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar a exportação em %1. Erro: %2</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file itself; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>Não foi possível gravar a exportação: %1 é o próprio arquivo de dados; escolha outra pasta.</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file&apos;s journal; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>Não foi possível gravar a exportação: %1 é o arquivo de journal do arquivo de dados; escolha outra pasta.</translation>
    </message>
</context>
<context>
    <name>data_identity</name>
    <message>
        <source>The data file was replaced (restored from a backup) since this list was read. The list has been read again; nothing was changed.</source>
        <translation>O arquivo de dados foi substituído (restaurado de um backup) desde que esta lista foi lida. A lista foi lida novamente; nada foi alterado.</translation>
    </message>
    <message>
        <source>This row was changed or deleted in another copy of Brevanto since this list was read. The list has been read again; nothing was changed.</source>
        <translation>Esta linha foi alterada ou excluída em outra cópia do Brevanto desde que esta lista foi lida. A lista foi lida novamente; nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>db_routines</name>
    <message>
        <source>Database could not be created.</source>
        <translation>Não foi possível criar o banco de dados.</translation>
    </message>
    <message>
        <source>The database couldn&apos;t be opened. Error: </source>
        <extracomment>Followed by the reason, often SQLite&apos;s own English text; keep the space at the end.</extracomment>
        <translation>Não foi possível abrir o banco de dados. Erro: </translation>
    </message>
</context>
<context>
    <name>dialog_controls</name>
    <message>
        <source>Every day in the diary</source>
        <extracomment>Check box of the export and clinic report dialogs: the range is the whole diary.</extracomment>
        <translation>Todos os dias do diário</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <extracomment>The first day of a date range; &amp; marks the Alt key letter, which must differ from the one of &quot;To:&quot;.</extracomment>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The last day of a date range; &amp; marks the Alt key letter.</extracomment>
        <translation>A&amp;té:</translation>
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
        <translatorcomment>Same form in Brazilian Portuguese.</translatorcomment>
        <translation>%1 %2 mg</translation>
    </message>
    <message>
        <source>%1 %2 mg in %3 of %4 entries</source>
        <extracomment>A day&apos;s total of an amino acid that only some entries give: %1 its name, %2 the figure, %3 how many entries give it, %4 how many entries the day has.</extracomment>
        <translation>%1 %2 mg em %3 de %4 registros</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <extracomment>The day&apos;s protein, %1 the figure in grams.</extracomment>
        <translation>Proteína %1 g</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>The day&apos;s leucine exchanges (30 mg of leucine each), %1 how many.</extracomment>
        <translation>Trocas %1</translation>
    </message>
    <message>
        <source>%1 mg, no allowance set</source>
        <extracomment>The day&apos;s leucine when no daily allowance has been set; %1 the mg eaten.</extracomment>
        <translation>%1 mg, sem tolerância definida</translation>
    </message>
    <message>
        <source>%1 of %2 mg</source>
        <extracomment>The day&apos;s leucine: %1 mg eaten of the allowance of %2 mg.</extracomment>
        <translation>%1 de %2 mg</translation>
    </message>
    <message>
        <source>%1 mg over the limit</source>
        <translation>%1 mg acima do limite</translation>
    </message>
    <message>
        <source>%1 mg left, near the limit</source>
        <translation>restam %1 mg, perto do limite</translation>
    </message>
    <message>
        <source>%1 mg left</source>
        <translation>restam %1 mg</translation>
    </message>
    <message>
        <source>Type the food&apos;s name before logging it.</source>
        <translation>Digite o nome do alimento antes de registrá-lo.</translation>
    </message>
    <message>
        <source>The portion must be a number above 0, for example 1 or 0.5.</source>
        <translation>A porção deve ser um número maior que 0, por exemplo 1 ou 0,5.</translation>
    </message>
    <message>
        <source>The servings must be a number above 0.</source>
        <translation>As porções devem ser um número maior que 0.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was logged.</source>
        <translation>Digite a leucina em mg como um número, 0 ou mais, por exemplo 120. Nada foi registrado.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>A proteína em g deve ser um número, 0 ou mais, ou ficar vazia.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>A isoleucina em mg deve ser um número, 0 ou mais, ou ficar vazia.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>A valina em mg deve ser um número, 0 ou mais, ou ficar vazia.</translation>
    </message>
    <message>
        <source>The exchanges must be a number, 0 or more, or left empty.</source>
        <translation>As trocas devem ser um número, 0 ou mais, ou ficar vazias.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 13:30.</source>
        <translation>Digite a hora como horas e minutos, por exemplo 13:30.</translation>
    </message>
    <message>
        <source>Choose one of the meals.</source>
        <translation>Escolha uma das refeições.</translation>
    </message>
    <message>
        <source>The day is not a date.</source>
        <translation>O dia não é uma data.</translation>
    </message>
    <message>
        <source>The figures are too large to log.</source>
        <translation>Os valores são grandes demais para registrar.</translation>
    </message>
    <message>
        <source>Tick the foods of the meal first, then log them.</source>
        <translation>Marque primeiro os alimentos da refeição, depois registre-os.</translation>
    </message>
    <message>
        <source>The leucine of “%1” is not a number of mg, 0 or more, so nothing was logged.</source>
        <translation>A leucina de “%1” não é um número de mg, 0 ou mais, então nada foi registrado.</translation>
    </message>
    <message>
        <source>Calculate a food first, then log it.</source>
        <translation>Calcule um alimento primeiro, depois registre-o.</translation>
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
        <translation>Refeição</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Column heading: the food&apos;s name.</extracomment>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Servings</source>
        <extracomment>Column heading: servings of the food&apos;s label eaten.</extracomment>
        <translation>Porções</translation>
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
        <translation>Trocas</translation>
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
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Pasta:</translation>
    </message>
</context>
<context>
    <name>food_reference</name>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the food reference cannot be read; it fills %1 of &quot;cannot be read (%1)&quot;.</extracomment>
        <translation>não é um banco de dados</translation>
    </message>
    <message>
        <source>it is damaged or cut short</source>
        <translation>está danificada ou truncada</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>não é possível lê-la: %1</translation>
    </message>
    <message>
        <source>it is a database of another kind</source>
        <translation>é um banco de dados de outro tipo</translation>
    </message>
    <message>
        <source>it is of format %1, and this version of Brevanto reads format %2</source>
        <translation>está no formato %1, e esta versão do Brevanto lê o formato %2</translation>
    </message>
    <message>
        <source>it holds %1 foods of the %2 it should</source>
        <translation>contém %1 alimentos dos %2 que deveria ter</translation>
    </message>
    <message>
        <source>it is incomplete</source>
        <translation>está incompleta</translation>
    </message>
    <message>
        <source>The food reference is not installed: its file was not found beside the program. Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>A tabela de alimentos não está instalada: o arquivo dela não foi encontrado junto ao programa. Todo o resto funciona como antes; reinstalar o Brevanto a traz de volta.</translation>
    </message>
    <message>
        <source>The food reference cannot be read (%1). Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>A tabela de alimentos não pode ser lida (%1). Todo o resto funciona como antes; reinstalar o Brevanto a traz de volta.</translation>
    </message>
</context>
<context>
    <name>food_reference::FoundModel</name>
    <message>
        <source>no figure</source>
        <extracomment>Read out by a screen reader for an empty protein cell.</extracomment>
        <translation>sem valor</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Legal and About text</source>
        <translation>Texto do aviso legal e sobre o Brevanto</translation>
    </message>
    <message>
        <source>Brevanto ver. %1</source>
        <extracomment>The product name and its version, 242 pixels wide: at most about 35 characters.</extracomment>
        <translation>Brevanto versão %1</translation>
    </message>
</context>
<context>
    <name>formBlood</name>
    <message>
        <source>Blood Levels</source>
        <translatorcomment>Term: &apos;níveis sanguíneos&apos; for blood levels (and &apos;leucina no sangue&apos; for blood leucine), the plain words Brazilian metabolic clinics use with families for the measured levels; used throughout.</translatorcomment>
        <translation>Níveis sanguíneos</translation>
    </message>
    <message>
        <source>Delete Sample</source>
        <translation>Excluir amostra</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Leucine target range, from the clinic&apos;s letter</source>
        <translation>Faixa-alvo de leucina, indicada pela clínica</translation>
    </message>
    <message>
        <source>Save Target</source>
        <translation>Salvar faixa</translation>
    </message>
    <message>
        <source>Blood samples</source>
        <translation>Amostras de sangue</translation>
    </message>
    <message>
        <source>Add a sample</source>
        <translation>Adicionar uma amostra</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Add Sample</source>
        <translation>Adicionar amostra</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Alvo mínimo</translation>
    </message>
    <message>
        <source>Target high</source>
        <translation>Alvo máximo</translation>
    </message>
    <message>
        <source>Samples are marked against %1 to %2 %3.</source>
        <extracomment>%1 and %2 the low and high ends of the leucine target range, %3 its unit.</extracomment>
        <translation>As amostras são comparadas com %1 a %2 %3.</translation>
    </message>
    <message>
        <source>Samples are marked against at most %1 %2.</source>
        <extracomment>%1 the high end of the leucine target range, %2 its unit.</extracomment>
        <translation>As amostras são comparadas com no máximo %1 %2.</translation>
    </message>
    <message>
        <source>Samples are marked against at least %1 %2.</source>
        <extracomment>%1 the low end of the leucine target range, %2 its unit.</extracomment>
        <translation>As amostras são comparadas com no mínimo %1 %2.</translation>
    </message>
    <message>
        <source>No target range yet: type the one from the clinic&apos;s letter.</source>
        <translation>Ainda não há faixa-alvo: digite a que a clínica indicou.</translation>
    </message>
    <message>
        <source>Edit Sample</source>
        <translation>Editar amostra</translation>
    </message>
</context>
<context>
    <name>formDBInfo</name>
    <message>
        <source>Add</source>
        <extracomment>Title of the small window that saves the calculation as a food.</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Name your food. You can have the same food with different serving amounts, just recalculated and save with a identifying name; “potatoes two servings” for example.</source>
        <translation>Dê um nome ao seu alimento. Você pode ter o mesmo alimento com quantidades diferentes de porções: basta recalcular e salvar com um nome que o identifique; “batatas duas porções”, por exemplo.</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Caption over the food name field.</extracomment>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Caption over the meal category (Dinner, Lunch, ...) popup.</extracomment>
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>formDiary</name>
    <message>
        <source>%1 — food reference</source>
        <extracomment>A food of the food reference in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — tabela de alimentos</translation>
    </message>
    <message>
        <source>%1 — recipe</source>
        <extracomment>A recipe in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — receita</translation>
    </message>
    <message>
        <source>Measured figures of the food reference: choose it, then the measure and the portion.</source>
        <translation>Valores medidos da tabela de alimentos: escolha o alimento, depois a medida e a porção.</translation>
    </message>
    <message>
        <source>The figures of one portion of the recipe: Portion counts portions.</source>
        <translation>Os valores de uma porção da receita: Porção conta porções.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Excluir registro</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Registros do diário</translation>
    </message>
    <message>
        <source>Leucine today</source>
        <translation>Leucina hoje</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucina</translation>
    </message>
    <message>
        <source>Add to the day</source>
        <translation>Adicionar ao dia</translation>
    </message>
    <message>
        <source>How many times the food&apos;s figures were eaten.</source>
        <translation>Quantas vezes os valores do alimento foram consumidos.</translation>
    </message>
    <message>
        <source>One portion of the food: 100 g or one of its household measures.</source>
        <translation>Uma porção do alimento: 100 g ou uma de suas medidas caseiras.</translation>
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
        <translation>Porção</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Refeição</translation>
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
        <translation>Trocas</translation>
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
        <translatorcomment>Same form in Brazilian Portuguese.</translatorcomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar registro</translation>
    </message>
</context>
<context>
    <name>formHistory</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The label of the popup that chooses how many days the chart shows.</extracomment>
        <translation>Período</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The range popup&apos;s item for any dates chosen in the From and To fields.</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Leucine per day</source>
        <translation>Leucina por dia</translation>
    </message>
</context>
<context>
    <name>formOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the Options window, 282 pixels wide.</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Recommended Leucine(mg) Per Day:</source>
        <extracomment>Caption over the daily leucine allowance field, 242 pixels wide: at most about 36 characters. (mg) is milligrams.</extracomment>
        <translatorcomment>The recommended daily leucine is the allowance the clinic sets; named with the same term, &apos;tolerância diária de leucina&apos;, as everywhere else so parents connect this setting with the diary and history.</translatorcomment>
        <translation>Tolerância diária de leucina (mg):</translation>
    </message>
    <message>
        <source>provided by physician/nutritionist</source>
        <extracomment>Note under the allowance field: the figure comes from the user&apos;s doctor or dietitian. 242 pixels wide: at most about 36 characters.</extracomment>
        <translation>definida pelo médico/nutricionista</translation>
    </message>
</context>
<context>
    <name>formRecipeSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Salvar como alimento</translation>
    </message>
    <message>
        <source>One portion of “%1” is saved to your foods under its name.</source>
        <translation>Uma porção de “%1” é salva nos seus alimentos com o mesmo nome.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Digite o nome de um ingrediente em Adicionar ingrediente e escolha-o (Enter) antes de adicioná-lo.</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Excluir receita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Receitas</translation>
    </message>
    <message>
        <source>Remove Ingredient</source>
        <translation>Remover ingrediente</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <extracomment>What Undo undoes, as in &quot;Undo New Recipe&quot;.</extracomment>
        <translation>Nova receita</translation>
    </message>
    <message>
        <source>Duplicate Recipe</source>
        <translation>Duplicar receita</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Makes</source>
        <extracomment>Before the field with the number of portions a recipe makes; &quot;portions&quot; follows the field.</extracomment>
        <translation>Rende</translation>
    </message>
    <message>
        <source>portions</source>
        <extracomment>After the field with the number of portions a recipe makes (&quot;Makes [12] portions&quot;).</extracomment>
        <translation>porções</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Whole recipe</source>
        <translation>Receita inteira</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Uma porção</translation>
    </message>
    <message>
        <source>Add an ingredient</source>
        <translation>Adicionar um ingrediente</translation>
    </message>
    <message>
        <source>Add ingredient</source>
        <translation>Adicionar ingrediente</translation>
    </message>
    <message>
        <source>A saved food, a food of the reference, or any name to type its figures</source>
        <translation>Um alimento salvo, um alimento da tabela ou qualquer nome para digitar os valores</translation>
    </message>
    <message>
        <source>Ingredients offered</source>
        <translation>Ingredientes sugeridos</translation>
    </message>
    <message>
        <source>Choose the ingredient above; its amount is asked here.</source>
        <translation>Escolha o ingrediente acima; a quantidade é pedida aqui.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porções</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Portions</source>
        <extracomment>Beside the number of portions to log to the diary or save.</extracomment>
        <translation>Porções</translation>
    </message>
    <message>
        <source>Log a Portion</source>
        <translation>Registrar uma porção</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Salvar como alimento…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salvar como PDF…</translation>
    </message>
    <message>
        <source>No recipe chosen: choose one in the list, or make a new one with New Recipe.</source>
        <translation>Nenhuma receita escolhida: escolha uma na lista ou crie uma com Nova receita.</translation>
    </message>
    <message>
        <source>No ingredients yet: add them below.</source>
        <translation>Ainda sem ingredientes: adicione-os abaixo.</translation>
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
        <translation>Excluir a receita “%1” (%2)? Desfazer (Ctrl+Z) a traz de volta.</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Receita “%1” excluída.</translation>
    </message>
    <message>
        <source>Rename Recipe</source>
        <translation>Renomear receita</translation>
    </message>
    <message>
        <source>Change Makes</source>
        <translation>Alterar rendimento</translation>
    </message>
    <message>
        <source>%1 (your foods, %2)</source>
        <extracomment>A saved food offered as an ingredient: %1 is its name, %2 its meal category.</extracomment>
        <translation>%1 (seus alimentos, %2)</translation>
    </message>
    <message>
        <source>%1 (food reference)</source>
        <extracomment>A food of the food reference offered as an ingredient; %1 is its (English) name.</extracomment>
        <translation>%1 (tabela de alimentos)</translation>
    </message>
    <message>
        <source>%1 (type its figures)</source>
        <extracomment>What the user typed, offered as an ingredient whose figures are typed by hand.</extracomment>
        <translation>%1 (digitar os valores)</translation>
    </message>
    <message>
        <source>%1, from the food reference: type the amount and choose the measure, then Add.</source>
        <translation>%1, da tabela de alimentos: digite a quantidade e escolha a medida, depois Adicionar.</translation>
    </message>
    <message>
        <source>%1, from your foods: type the number of its servings, then Add.</source>
        <translation>%1, dos seus alimentos: digite o número de porções, depois Adicionar.</translation>
    </message>
    <message>
        <source>%1: type the figures of the whole amount used, leucine at least, then Add.</source>
        <translation>%1: digite os valores da quantidade total usada, pelo menos a leucina, depois Adicionar.</translation>
    </message>
    <message>
        <source>Add Ingredient</source>
        <translation>Adicionar ingrediente</translation>
    </message>
    <message>
        <source>Change Ingredient</source>
        <translation>Alterar ingrediente</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <translation>Registrado no diário de %1.</translation>
    </message>
    <message>
        <source>A portion was saved to your foods under %1.</source>
        <extracomment>%1 is the meal category the portion was saved under.</extracomment>
        <translation>Uma porção foi salva nos seus alimentos na categoria %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The recipe card was saved.</source>
        <translation>A ficha da receita foi salva.</translation>
    </message>
</context>
<context>
    <name>formReference</name>
    <message>
        <source>The amount must be a number above 0, for example 1 or 0.5.</source>
        <translation>A quantidade deve ser um número maior que 0, por exemplo 1 ou 0,5.</translation>
    </message>
    <message>
        <source>Choose a food from the list first.</source>
        <translation>Escolha primeiro um alimento da lista.</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translation>Tabela de alimentos</translation>
    </message>
    <message>
        <source>Search foods</source>
        <translation>Buscar alimentos</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name, e.g. banana raw</source>
        <extracomment>Shown in the empty search field. The food names searched stay in English.</extracomment>
        <translation>Digite parte do nome (em inglês), p. ex. banana raw</translation>
    </message>
    <message>
        <source>Foods found</source>
        <translation>Alimentos encontrados</translation>
    </message>
    <message>
        <source>Portion</source>
        <extracomment>The box holding the chosen food&apos;s amount, measure and figures.</extracomment>
        <translation>Porção</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>How many of the measure: 1, 2, 0.5.</extracomment>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>A household measure or grams: &quot;cup (225 g)&quot;.</extracomment>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Log to Diary</source>
        <translation>Registrar no diário</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Salvar como alimento…</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name to search %L1 foods.</source>
        <translation>Digite parte do nome de um alimento para buscar entre %L1 alimentos.</translation>
    </message>
    <message>
        <source>No food matches: try fewer or shorter words.</source>
        <translation>Nenhum alimento corresponde: tente menos palavras ou palavras mais curtas.</translation>
    </message>
    <message>
        <source>1 food matches.</source>
        <translation>1 alimento corresponde.</translation>
    </message>
    <message>
        <source>%L1 foods match.</source>
        <translation>%L1 alimentos correspondem.</translation>
    </message>
    <message>
        <source>%L1 foods match; the best %L2 are shown.</source>
        <translation>%L1 alimentos correspondem; os %L2 melhores são mostrados.</translation>
    </message>
    <message>
        <source>No food chosen yet: search above, then Return on one.</source>
        <translation>Nenhum alimento escolhido ainda: busque acima e pressione Enter em um deles.</translation>
    </message>
    <message>
        <source>Leucine is %1 % of this food&apos;s protein; the label estimate uses 6 %.</source>
        <extracomment>%1 is a percentage with one decimal. The label estimate is the calculator&apos;s figure from the protein on a food&apos;s label.</extracomment>
        <translation>A leucina é %1 % da proteína deste alimento; a estimativa pelo rótulo usa 6 %.</translation>
    </message>
    <message>
        <source>This food has no protein figure; the label estimate uses 6 % of protein.</source>
        <translation>Este alimento não tem valor de proteína; a estimativa pelo rótulo usa 6 % da proteína.</translation>
    </message>
    <message>
        <source>Leucine %1 mg</source>
        <extracomment>%1 is a figure. Leucine, isoleucine and valine are amino acids.</extracomment>
        <translation>Leucina %1 mg</translation>
    </message>
    <message>
        <source>Leucine: no figure</source>
        <translation>Leucina: sem valor</translation>
    </message>
    <message>
        <source>Isoleucine %1 mg</source>
        <translation>Isoleucina %1 mg</translation>
    </message>
    <message>
        <source>Isoleucine: no figure</source>
        <translation>Isoleucina: sem valor</translation>
    </message>
    <message>
        <source>Valine %1 mg</source>
        <translation>Valina %1 mg</translation>
    </message>
    <message>
        <source>Valine: no figure</source>
        <translation>Valina: sem valor</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <translation>Proteína %1 g</translation>
    </message>
    <message>
        <source>Protein: no figure</source>
        <translation>Proteína: sem valor</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>Leucine exchanges: 30 mg of leucine each.</extracomment>
        <translation>Trocas %1</translation>
    </message>
    <message>
        <source>Exchanges: no figure</source>
        <translation>Trocas: sem valor</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <extracomment>%1 is a date written in full.</extracomment>
        <translation>Registrado no diário de %1.</translation>
    </message>
    <message>
        <source>Saved to your foods under %1.</source>
        <extracomment>%1 is a meal category: Breakfast, Snack, ...</extracomment>
        <translation>Salvo nos seus alimentos na categoria %1.</translation>
    </message>
    <message>
        <source>USDA National Nutrient Database for Standard Reference, Release 24 (SR24), which is in the public domain.</source>
        <extracomment>The database&apos;s name is its own English title.</extracomment>
        <translatorcomment>The database&apos;s English title is kept.</translatorcomment>
        <translation>National Nutrient Database for Standard Reference do USDA, Release 24 (SR24), de domínio público.</translation>
    </message>
    <message>
        <source>Average measurements (USDA SR24, public domain): a product&apos;s label or your clinic&apos;s list comes first.</source>
        <extracomment>One line under the list, about as long as the English. SR24 is the database&apos;s short name; it stays as it is.</extracomment>
        <translation>Valores médios (USDA SR24, domínio público): o rótulo do produto ou a lista da sua clínica têm prioridade.</translation>
    </message>
</context>
<context>
    <name>formReferenceSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Salvar como alimento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Nothing is recorded in these days; the chart shows the last %1 of them, %2.</source>
        <extracomment>%1 a number of days, %2 the stretch of days the chart shows (&quot;... to ...&quot;).</extracomment>
        <translation>Nada foi registrado nestes dias; o gráfico mostra os últimos %1 deles, %2.</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>nada registrado</translation>
    </message>
    <message>
        <source>The chart shows %1, from the first to the last day with anything recorded.</source>
        <translation>O gráfico mostra %1, do primeiro ao último dia com algum registro.</translation>
    </message>
    <message>
        <source>first to last day recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>do primeiro ao último dia registrado</translation>
    </message>
    <message>
        <source>The chart shows %1, where most is recorded: the days recorded lie too far apart to draw them all.</source>
        <translation>O gráfico mostra %1, onde há mais registros: os dias registrados estão distantes demais para mostrar todos.</translation>
    </message>
    <message>
        <source>where most is recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>onde há mais registros</translation>
    </message>
    <message>
        <source>Day (%1)</source>
        <extracomment>The chart&apos;s day axis title; %1 the year.</extracomment>
        <translation>Dia (%1)</translation>
    </message>
    <message>
        <source>Day (%1–%2)</source>
        <extracomment>The chart&apos;s day axis title; %1 the first year, %2 the last.</extracomment>
        <translation>Dia (%1–%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The day axis&apos;s title (%1), then which of the days it shows (%2).</extracomment>
        <translatorcomment>Same form in Brazilian Portuguese.</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Days logged: %1 of %2</source>
        <translation>Dias registrados: %1 de %2</translation>
    </message>
    <message>
        <source>Days over the allowance: %1</source>
        <translation>Dias acima da tolerância: %1</translation>
    </message>
    <message>
        <source>Average daily leucine: %1 mg</source>
        <translation>Leucina média por dia: %1 mg</translation>
    </message>
    <message>
        <source>Average daily leucine: nothing logged</source>
        <translation>Leucina média por dia: nada registrado</translation>
    </message>
    <message>
        <source>no allowance set</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>sem tolerância definida</translation>
    </message>
    <message>
        <source>nothing logged</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>nada registrado</translation>
    </message>
    <message>
        <source>%1 mg</source>
        <translatorcomment>Same form in Brazilian Portuguese.</translatorcomment>
        <translation>%1 mg</translation>
    </message>
    <message>
        <source>%1 mg over</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten above it.</extracomment>
        <translation>%1 mg acima</translation>
    </message>
    <message>
        <source>%1 mg under</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten below it.</extracomment>
        <translation>%1 mg abaixo</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>%1 the deviation in mg (&quot;56 mg over&quot;), %2 it as a share of the allowance.</extracomment>
        <translatorcomment>Same form in Brazilian Portuguese.</translatorcomment>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>Average deviation from the allowance: %1</source>
        <translation>Desvio médio da tolerância: %1</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2</source>
        <extracomment>%1 the level, %2 its unit (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucina no sangue %1 %2</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2, %3</source>
        <extracomment>%1 the level, %2 its unit, %3 where it stands (&quot;above the target range&quot;).</extracomment>
        <translation>Leucina no sangue %1 %2, %3</translation>
    </message>
    <message>
        <source>Blood leucine</source>
        <extracomment>The chart&apos;s legend, for the samples of blood leucine.</extracomment>
        <translation>Leucina no sangue</translation>
    </message>
    <message>
        <source>Blood leucine %1</source>
        <extracomment>The chart&apos;s legend; %1 where the samples stand (&quot;above the target range&quot;).</extracomment>
        <translation>Leucina no sangue %1</translation>
    </message>
    <message>
        <source>Nothing logged</source>
        <translation>Nada registrado</translation>
    </message>
    <message>
        <source>Leucine %1 mg, no allowance set</source>
        <translation>Leucina %1 mg, sem tolerância definida</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg over the allowance</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg eaten above it.</extracomment>
        <translation>Leucina %1 de %2 mg, %3 mg acima da tolerância</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg left</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg left.</extracomment>
        <translation>Leucina %1 de %2 mg, restam %3 mg</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entry</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 the number of diary entries (1).</extracomment>
        <translation>Proteína %1 g, trocas %2, %3 registro</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entries</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 diary entries.</extracomment>
        <translation>Proteína %1 g, trocas %2, %3 registros</translation>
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
        <translation>Tolerância (mg)</translation>
    </message>
    <message>
        <source>Leucine eaten (mg)</source>
        <extracomment>The chart&apos;s legend: the bars of leucine eaten within the allowance.</extracomment>
        <translation>Leucina consumida (mg)</translation>
    </message>
    <message>
        <source>Over the allowance (mg)</source>
        <extracomment>The chart&apos;s legend: the striped part of a bar above the day&apos;s allowance.</extracomment>
        <translation>Acima da tolerância (mg)</translation>
    </message>
    <message>
        <source>Blood leucine (%1)</source>
        <extracomment>The chart&apos;s right axis title; %1 the unit of the levels (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucina no sangue (%1)</translation>
    </message>
    <message>
        <source>Target range (%1)</source>
        <extracomment>The chart&apos;s legend: the band of the blood leucine target range; %1 its unit.</extracomment>
        <translation>Faixa-alvo (%1)</translation>
    </message>
</context>
<context>
    <name>legal_text</name>
    <message>
        <source>The Brevanto developers, December 2026</source>
        <extracomment>Who wrote the program and when, the first line of the Legal and About text.</extracomment>
        <translation>Os desenvolvedores do Brevanto, dezembro de 2026</translation>
    </message>
    <message>
        <source>Brevanto was written for people living with MSUD (maple syrup urine disease) to work out their leucine intake. Its calculations follow the article “The lowdown on leucine: grams, milligrams and exchanges” from the newsletter of the MSUD Family Support Group:
https://www.msud-support.org/</source>
        <extracomment>Keep the article&apos;s English title in quotes, and the address as it is.</extracomment>
        <translatorcomment>Term: &apos;doença da urina do xarope de bordo (DXB)&apos;, the name and abbreviation Brazilian metabolic clinics use; MSUD kept beside it as the English abbreviation in the group&apos;s name.</translatorcomment>
        <translation>O Brevanto foi escrito para pessoas que vivem com a DXB (doença da urina do xarope de bordo, MSUD em inglês) para calcular a ingestão de leucina. Seus cálculos seguem o artigo “The lowdown on leucine: grams, milligrams and exchanges”, do boletim do MSUD Family Support Group:
https://www.msud-support.org/</translation>
    </message>
    <message>
        <source>Talk to your doctor before you use this product. Let your physician judge whether this software meets your own needs. You use it at your own risk.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Fale com o seu médico antes de usar este produto. Deixe que o seu médico avalie se este software atende às suas necessidades. Você o usa por sua conta e risco.</translation>
    </message>
    <message>
        <source>Liability Disclaimer And User Agreement</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Isenção de responsabilidade e contrato de uso</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Brevanto is offered to you free of charge on the condition that you accept the terms, conditions and notices in this text without modification. By using the software you accept them.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The sentence saying that only the English text is binding is added here, once, at the end of the main legal paragraph.</translatorcomment>
        <translation>O Brevanto é oferecido a você gratuitamente, com a condição de que você aceite, sem modificações, os termos, condições e avisos deste texto. Ao usar o software, você os aceita. Somente o texto em inglês destes termos tem validade jurídica; esta tradução é oferecida apenas por conveniência.</translation>
    </message>
    <message>
        <source>Disclaimer Of Liability And Reliability</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Isenção de responsabilidade e confiabilidade</translation>
    </message>
    <message>
        <source>Although every effort has been made to get it right, errors may occur. The Brevanto developers take no responsibility for typographical errors or for the accuracy of the calculations and information, and give no warranty as to their quality, content, completeness, suitability, adequacy, sequence or accuracy.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Embora todo esforço tenha sido feito para acertar, podem ocorrer erros. Os desenvolvedores do Brevanto não se responsabilizam por erros tipográficos nem pela exatidão dos cálculos e das informações, e não dão nenhuma garantia quanto à sua qualidade, conteúdo, completude, adequação, suficiência, sequência ou precisão.</translation>
    </message>
    <message>
        <source>The information is offered as it stands, without warranties of any kind, and with no promise that the software is free of errors.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>As informações são oferecidas no estado em que se encontram, sem garantias de qualquer tipo e sem nenhuma promessa de que o software esteja livre de erros.</translation>
    </message>
    <message>
        <source>Information reported as inaccurate or misleading will, within reason, be corrected or removed. Please send such reports to the Brevanto developers through the project’s issue tracker.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Informações relatadas como imprecisas ou enganosas serão, dentro do razoável, corrigidas ou removidas. Envie esses relatos aos desenvolvedores do Brevanto pelo rastreador de problemas (issue tracker) do projeto.</translation>
    </message>
    <message>
        <source>Disclaimer Of Damages</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Isenção de responsabilidade por danos</translation>
    </message>
    <message>
        <source>You bear all risks of using this software, including damage to your computer, software or data by viruses or malfunction. The Brevanto developers are not liable for any direct, indirect, punitive, special, incidental or consequential damages arising from the use, misuse or inability to use the software or its information, on any legal ground, nor for any loss or injury caused by actions, omissions or circumstances beyond their control.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Você assume todos os riscos de usar este software, inclusive danos ao seu computador, software ou dados causados por vírus ou mau funcionamento. Os desenvolvedores do Brevanto não são responsáveis por quaisquer danos diretos, indiretos, punitivos, especiais, incidentais ou consequenciais decorrentes do uso, do mau uso ou da impossibilidade de uso do software ou de suas informações, sob qualquer fundamento jurídico, nem por qualquer perda ou lesão causada por ações, omissões ou circunstâncias fora do controle deles.</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Application icon drawn by the Brevanto developers.
The drawing ships with the program under resources/icons/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Ícone do aplicativo desenhado pelos desenvolvedores do Brevanto.
O desenho acompanha o programa em resources/icons/.</translation>
    </message>
    <message>
        <source>Toolbar icons drawn by the Brevanto developers.
The drawings ship with the program under resources/icons/toolbar/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Ícones da barra de ferramentas desenhados pelos desenvolvedores do Brevanto.
Os desenhos acompanham o programa em resources/icons/toolbar/.</translation>
    </message>
</context>
<context>
    <name>mainWin</name>
    <message>
        <source>Saved foods</source>
        <translation>Alimentos salvos</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Add As Food</source>
        <extracomment>Button of 115 by 35 pixels that saves the calculation as a food: at most about 14 characters.</extracomment>
        <translation>Salvar alimento</translation>
    </message>
    <message>
        <source>Add a food in the meal database. I recommend only calculating actual amounts that you will eat for that product not the total servings listed the product.</source>
        <translation>Adicione um alimento ao banco de refeições. Recomendo calcular só as quantidades que você realmente vai comer desse produto, e não o total de porções indicado no produto.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Frame title over the protein and servings fields, 278 pixels wide: at most about 35 characters.</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Protein(g) per Serving:</source>
        <extracomment>Caption left of the protein field; about 145 pixels before the field starts: at most about 22 characters. (g) is grams.</extracomment>
        <translation>Proteína (g)/porção:</translation>
    </message>
    <message>
        <source>Enter the protein in grams from the product’s nutritional labeling. This is typically the amount per serving so if the product has 3 servings and list 2 grams or protein the total for all three would be 6 grams of protein.</source>
        <translation>Digite a proteína em gramas indicada no rótulo nutricional do produto. Normalmente é a quantidade por porção; então, se o produto tem 3 porções e indica 2 gramas de proteína, o total das três seria 6 gramas de proteína.</translation>
    </message>
    <message>
        <source>Enter the servings from the product’s nutritional labeling or the amount you plan to consume.</source>
        <translation>Digite as porções indicadas no rótulo nutricional do produto ou a quantidade que você pretende consumir.</translation>
    </message>
    <message>
        <source>Enter Serving Amount:</source>
        <extracomment>Caption left of the servings field, 139 pixels wide: at most about 21 characters.</extracomment>
        <translation>Número de porções:</translation>
    </message>
    <message>
        <source>Recommended Mg Leucine Per Day</source>
        <extracomment>Frame title over the remaining allowance, 278 pixels wide: at most about 38 characters. Mg is milligrams.</extracomment>
        <translation>Tolerância diária de leucina (mg)</translation>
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
        <translation>Total de trocas:</translation>
    </message>
</context>
<context>
    <name>meals</name>
    <message>
        <source>Dinner</source>
        <translation>Jantar</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almoço</translation>
    </message>
    <message>
        <source>Brunch</source>
        <translatorcomment>Same word in Brazilian Portuguese (brunch is used as is).</translatorcomment>
        <translation>Brunch</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation>Café da manhã</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Lanche</translation>
    </message>
    <message>
        <source>Desert</source>
        <extracomment>The sweet course after a meal, dessert; the program has always spelled it &quot;Desert&quot;.</extracomment>
        <translatorcomment>Translated as dessert (&apos;sobremesa&apos;), as the old spelling &apos;Desert&apos; means.</translatorcomment>
        <translation>Sobremesa</translation>
    </message>
    <message>
        <source>Beverage</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <source>Sel.</source>
        <extracomment>Heading of the tick column of the food list (&quot;Selected&quot;); 40 pixels: about 4 characters.</extracomment>
        <translatorcomment>Same abbreviation in Brazilian Portuguese (selecionado).</translatorcomment>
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
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Srv.</source>
        <extracomment>Heading of the servings column; 50 pixels: about 5 characters.</extracomment>
        <translation>Porç.</translation>
    </message>
    <message>
        <source>Leu.</source>
        <extracomment>Heading of the leucine (mg) column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Same abbreviation in Brazilian Portuguese (leucina).</translatorcomment>
        <translation>Leu.</translation>
    </message>
    <message>
        <source>Prt.</source>
        <extracomment>Heading of the protein (g) column; 50 pixels: about 5 characters.</extracomment>
        <translation>Prot.</translation>
    </message>
    <message>
        <source>Exc.</source>
        <extracomment>Heading of the leucine exchanges column; 50 pixels: about 5 characters.</extracomment>
        <translation>Troc.</translation>
    </message>
</context>
<context>
    <name>meals::FoodListView</name>
    <message>
        <source>Delete</source>
        <extracomment>The one item of the menu a right click on a food opens.</extracomment>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>private_files</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>That is the data file itself.</source>
        <translation>Esse é o próprio arquivo de dados.</translation>
    </message>
    <message>
        <source>That is the data file&apos;s journal.</source>
        <extracomment>The journal is SQLite&apos;s file beside the data file that makes a save all-or-nothing.</extracomment>
        <translation>Esse é o arquivo de journal do arquivo de dados.</translation>
    </message>
</context>
<context>
    <name>recipe_card</name>
    <message>
        <source>%1 not known</source>
        <extracomment>A figure that no ingredient has; %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;.</extracomment>
        <translation>%1 desconhecida</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A figure line: %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;, %2 the figure, %3 its unit (&quot;g&quot; or &quot;mg&quot;).</extracomment>
        <translatorcomment>Same form in Brazilian Portuguese.</translatorcomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 in %2 of %3 ingredients</source>
        <extracomment>%1 is a figure line (&quot;Protein 4.2 g&quot;), %2 how many ingredients have the figure, %3 all of them.</extracomment>
        <translation>%1 em %2 de %3 ingredientes</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Leucine %1 mg, %2 exchanges</source>
        <extracomment>%1 is leucine in mg, %2 leucine exchanges (30 mg of leucine each).</extracomment>
        <translation>Leucina %1 mg, %2 trocas</translation>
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
        <translation>Rende 1 porção</translation>
    </message>
    <message>
        <source>Makes %1 portions</source>
        <translation>Rende %1 porções</translation>
    </message>
    <message>
        <source>Printed by Brevanto on %1</source>
        <extracomment>%1 is the date the card was printed, written in full.</extracomment>
        <translation>Impresso pelo Brevanto em %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>No ingredients yet.</source>
        <translation>Ainda sem ingredientes.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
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
        <translation>Receita inteira</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Uma porção</translation>
    </message>
    <message>
        <source>The recipe card was written to %1.</source>
        <extracomment>%1 is the card&apos;s file as a full path.</extracomment>
        <translation>A ficha da receita foi gravada em %1.</translation>
    </message>
    <message>
        <source>The recipe card could not be written to %1. Error: %2</source>
        <extracomment>%1 is the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar a ficha da receita em %1. Erro: %2</translation>
    </message>
    <message>
        <source>The recipe card could not be made: its page could not be painted.</source>
        <translation>Não foi possível criar a ficha da receita: a página não pôde ser desenhada.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file itself.</source>
        <translation>Não foi possível gravar a ficha da receita: escolha um arquivo diferente do próprio arquivo de dados.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>Não foi possível gravar a ficha da receita: escolha um arquivo diferente do arquivo de journal do arquivo de dados.</translation>
    </message>
</context>
<context>
    <name>recipes</name>
    <message>
        <source>%1 serving</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number, always 1 here.</extracomment>
        <translation>%1 porção</translation>
    </message>
    <message>
        <source>%1 servings</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number of servings.</extracomment>
        <translation>%1 porções</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>An ingredient&apos;s amount: %1 is how many, %2 the household measure (&quot;medium (118 g)&quot;).</extracomment>
        <translatorcomment>Same form in Brazilian Portuguese.</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <extracomment>The name a copy of a recipe is given; %1 is the recipe&apos;s name.</extracomment>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>New recipe</source>
        <extracomment>The name a new recipe is given until the user types its own (&quot;New recipe 2&quot; when taken).</extracomment>
        <translation>Nova receita</translation>
    </message>
    <message>
        <source>Type a name for the recipe.</source>
        <translation>Digite um nome para a receita.</translation>
    </message>
    <message>
        <source>Another recipe is already named “%1”. Choose another name.</source>
        <extracomment>%1 is the name the user typed for the recipe.</extracomment>
        <translation>Já existe outra receita chamada “%1”. Escolha outro nome.</translation>
    </message>
    <message>
        <source>A recipe makes at least some of a portion: type a number above 0, for example 12.</source>
        <translation>Uma receita rende pelo menos uma parte de uma porção: digite um número maior que 0, por exemplo 12.</translation>
    </message>
    <message>
        <source>The amount must be a number above 0, for example 2 or 0.5.</source>
        <translation>A quantidade deve ser um número maior que 0, por exemplo 2 ou 0,5.</translation>
    </message>
    <message>
        <source>Type the ingredient&apos;s name.</source>
        <translation>Digite o nome do ingrediente.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was saved.</source>
        <translation>Digite a leucina em mg como um número, 0 ou mais, por exemplo 120. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>A proteína em g deve ser um número, 0 ou mais, ou ficar vazia.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>A isoleucina em mg deve ser um número, 0 ou mais, ou ficar vazia.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>A valina em mg deve ser um número, 0 ou mais, ou ficar vazia.</translation>
    </message>
    <message>
        <source>The figures are too large to save.</source>
        <translation>Os valores são grandes demais para salvar.</translation>
    </message>
    <message>
        <source>The saved food “%1” has no usable servings or leucine, so it cannot be added. Check it in the food list.</source>
        <extracomment>%1 is the saved food&apos;s name.</extracomment>
        <translation>O alimento salvo “%1” não tem porções ou leucina utilizáveis, então não pode ser adicionado. Verifique-o na lista de alimentos.</translation>
    </message>
    <message>
        <source>That food is no longer in the food list. Nothing was added.</source>
        <translation>Esse alimento não está mais na lista de alimentos. Nada foi adicionado.</translation>
    </message>
    <message>
        <source>Add the recipe&apos;s ingredients first: it has none yet.</source>
        <translation>Adicione primeiro os ingredientes da receita: ela ainda não tem nenhum.</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient: change its figures instead of its amount.</source>
        <translation>Os valores digitados são os do ingrediente inteiro: altere os valores dele em vez da quantidade.</translation>
    </message>
</context>
<context>
    <name>recipes::IngredientModel</name>
    <message>
        <source>as typed</source>
        <extracomment>The amount of an ingredient whose figures were typed for the whole of it.</extracomment>
        <translation>como digitado</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient.</source>
        <translation>Os valores digitados são os do ingrediente inteiro.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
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
        <translation>Leucina por dia</translation>
    </message>
    <message>
        <source>Daily totals against the allowance</source>
        <extracomment>A heading of the report, above the table of daily totals.</extracomment>
        <translation>Totais diários comparados com a tolerância</translation>
    </message>
    <message>
        <source>Blood levels</source>
        <extracomment>A heading of the report, above the blood samples.</extracomment>
        <translation>Níveis sanguíneos</translation>
    </message>
</context>
<context>
    <name>report_window::ReportDialog</name>
    <message>
        <source>Clinic Report</source>
        <extracomment>The title of the dialog that saves the clinic report as a PDF file.</extracomment>
        <translation>Relatório clínico</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The title of the dialog that prints the clinic report.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter.</extracomment>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>save_food</name>
    <message>
        <source>You must provide a food name and calculation to save a record.</source>
        <translation>Você precisa informar o nome do alimento e fazer o cálculo para salvar um registro.</translation>
    </message>
    <message>
        <source>The servings or protein changed after the last calculation. Press Calculate again before saving the food.</source>
        <extracomment>&quot;Calculate&quot; is the calculator&apos;s button.</extracomment>
        <translation>As porções ou a proteína mudaram depois do último cálculo. Pressione Calcular de novo antes de salvar o alimento.</translation>
    </message>
</context>
<context>
    <name>save_options</name>
    <message>
        <source>Please enter a value 0 to 10000</source>
        <translation>Digite um valor de 0 a 10000</translation>
    </message>
</context>
</TS>
