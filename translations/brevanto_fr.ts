<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title in the main window&apos;s menu bar, which is 318 pixels wide with three menus: at most about 10 characters. &amp; marks the Alt key letter; use one not used by the other menus.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Clinic Report…</source>
        <translatorcomment>Term: &apos;clinique&apos; for the metabolic clinic (centre de référence); &apos;Rapport pour la clinique&apos; is the report the family brings to it. Used throughout.</translatorcomment>
        <translation>Rapport pour la clinique…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Back Up Data…</source>
        <translation>Sauvegarder les données…</translation>
    </message>
    <message>
        <source>Restore Data…</source>
        <translation>Restaurer les données…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>&amp; marks the letter that chooses the item while the File menu is open.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Diary</source>
        <extracomment>Menu title beside File and Help in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+D).</extracomment>
        <translatorcomment>Term: &apos;carnet&apos; (carnet alimentaire) for the diary, as French dietitians call the food diary; &apos;journal&apos; is kept for SQLite&apos;s journal file. Used throughout.</translatorcomment>
        <translation>&amp;Carnet</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Ouvrir le carnet</translation>
    </message>
    <message>
        <source>Log Calculation…</source>
        <translatorcomment>Term: &apos;noter&apos; (write into the diary) for &apos;log&apos;. Used throughout.</translatorcomment>
        <translation>Noter le calcul…</translation>
    </message>
    <message>
        <source>Log Ticked Foods</source>
        <translation>Noter les aliments cochés</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Blood Levels</source>
        <translatorcomment>Term: &apos;taux sanguins&apos; for blood levels (the amino acid levels measured in the blood samples); blood leucine is &apos;leucinémie&apos;, as French metabolic centres write it. Used throughout.</translatorcomment>
        <translation>Taux sanguins</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translatorcomment>Term: &apos;table des aliments&apos; for the food reference (a table of measured food composition, like French composition tables). Used throughout.</translatorcomment>
        <translation>Table des aliments</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title beside File and Diary in a 318-pixel menu bar: at most about 10 characters. &amp; marks the Alt key letter (Alt+H).</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Legal and About</source>
        <translation>Mentions légales et À propos</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Calculator</source>
        <extracomment>Toolbar button caption under a 32-pixel picture: at most about 12 characters.</extracomment>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>Meals</source>
        <extracomment>Toolbar button caption under a 32-pixel picture: at most about 12 characters.</extracomment>
        <translation>Repas</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Autres boutons de la barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>The data were backed up to %1.</source>
        <extracomment>%1 is the backup file&apos;s full path.</extracomment>
        <translation>Les données ont été sauvegardées dans %1.</translation>
    </message>
    <message>
        <source>no data folder</source>
        <translation>aucun dossier de données</translation>
    </message>
    <message>
        <source>The backup could not be made. Error: %1</source>
        <translation>La sauvegarde n&apos;a pas pu être faite. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file itself.</source>
        <translation>La sauvegarde n&apos;a pas pu être faite&#xa0;: choisissez un autre fichier que le fichier de données lui-même.</translation>
    </message>
    <message>
        <source>The backup could not be made: choose a file other than the data file&apos;s journal.</source>
        <translation>La sauvegarde n&apos;a pas pu être faite&#xa0;: choisissez un autre fichier que le journal du fichier de données.</translation>
    </message>
    <message>
        <source>The backup could not be made: the data file is damaged (integrity check: %1).</source>
        <translation>La sauvegarde n&apos;a pas pu être faite&#xa0;: le fichier de données est endommagé (contrôle d&apos;intégrité&#xa0;: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored. Error: %1</source>
        <translation>Le fichier ne peut pas être restauré. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is a folder, not a file.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an ordinary file (it is a pipe, a socket or a device).</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: ce n&apos;est pas un fichier ordinaire (c&apos;est un tube, une socket ou un périphérique).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is incomplete (shorter than its header says).</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il est incomplet (plus court que ce qu&apos;indique son en-tête).</translation>
    </message>
    <message>
        <source>The file cannot be restored: the data folder does not have enough free space for it (it needs %1).</source>
        <extracomment>%1 is a size such as &quot;12.5 MB&quot;.</extracomment>
        <translation>Le fichier ne peut pas être restauré&#xa0;: le dossier de données n&apos;a pas assez d&apos;espace libre pour lui (il lui faut %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not an SQLite database.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: ce n&apos;est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is damaged (integrity check: %1).</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il est endommagé (contrôle d&apos;intégrité&#xa0;: %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (no table %1).</source>
        <extracomment>%1 is a table&apos;s name in the file, left as it is.</extracomment>
        <translation>Le fichier ne peut pas être restauré&#xa0;: ce n&apos;est pas un fichier de données Brevanto (pas de table %1).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is not a Brevanto data file (table %1 has no column %2).</source>
        <extracomment>%1 is a table&apos;s name and %2 a column&apos;s name in the file, left as they are.</extracomment>
        <translation>Le fichier ne peut pas être restauré&#xa0;: ce n&apos;est pas un fichier de données Brevanto (la table %1 n&apos;a pas de colonne %2).</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a trigger (%1) that Brevanto does not make.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il contient un déclencheur (%1) que Brevanto ne crée pas.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a view (%1) that Brevanto does not make.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il contient une vue (%1) que Brevanto ne crée pas.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds an index (%1) that Brevanto does not make.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il contient un index (%1) que Brevanto ne crée pas.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a virtual table (%1) that Brevanto does not make.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il contient une table virtuelle (%1) que Brevanto ne crée pas.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it holds a table (%1) that Brevanto does not make.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il contient une table (%1) que Brevanto ne crée pas.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it was made by a newer version of Brevanto.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: il a été créé par une version plus récente de Brevanto.</translation>
    </message>
    <message>
        <source>The file cannot be restored: it is the data file itself.</source>
        <translation>Le fichier ne peut pas être restauré&#xa0;: c&apos;est le fichier de données lui-même.</translation>
    </message>
    <message>
        <source>The data could not be restored. Error: %1</source>
        <translation>Les données n&apos;ont pas pu être restaurées. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replace the current data (%1) with the data in %2 (%3)?

The current data will be kept as %4, so this can be undone by restoring that file.</source>
        <extracomment>%1 and %3 describe the current data and the backup (&quot;last diary day …, 42 foods&quot;), %2 is the backup&apos;s path, %4 the path the current data are kept under.</extracomment>
        <translation>Remplacer les données actuelles (%1) par les données de %2 (%3)&#xa0;?

Les données actuelles seront gardées sous %4&#xa0;: vous pourrez donc revenir en arrière en restaurant ce fichier.</translation>
    </message>
    <message>
        <source>last diary day %1, %2</source>
        <extracomment>Describes a data file inside the restore question: %1 is a date, %2 &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>carnet jusqu&apos;au %1, %2</translation>
    </message>
    <message>
        <source>no diary entries, %1</source>
        <extracomment>Describes a data file inside the restore question: %1 is &quot;1 food&quot; or &quot;42 foods&quot;.</extracomment>
        <translation>carnet vide, %1</translation>
    </message>
    <message>
        <source>1 food</source>
        <translation>1 aliment</translation>
    </message>
    <message>
        <source>%1 foods</source>
        <translation>%1 aliments</translation>
    </message>
    <message>
        <source>which could not be read: %1</source>
        <extracomment>Describes a data file inside the restore question: %1 is the system&apos;s reason.</extracomment>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The data were restored from %1. The data as they were before are kept in %2.</source>
        <translation>Les données ont été restaurées depuis %1. Les données d&apos;avant sont gardées dans %2.</translation>
    </message>
    <message>
        <source>The data were restored from %1.</source>
        <translation>Les données ont été restaurées depuis %1.</translation>
    </message>
</context>
<context>
    <name>blood</name>
    <message>
        <source>leucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The leucine level must be ...&quot;).</extracomment>
        <translatorcomment>Same word in French (the amino acid, mid-sentence).</translatorcomment>
        <translation>leucine</translation>
    </message>
    <message>
        <source>isoleucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The isoleucine level must be ...&quot;).</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>isoleucine</translation>
    </message>
    <message>
        <source>valine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The valine level must be ...&quot;).</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>valine</translation>
    </message>
    <message>
        <source>alloisoleucine</source>
        <extracomment>Amino acid, mid-sentence (&quot;The alloisoleucine level must be ...&quot;).</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>alloisoleucine</translation>
    </message>
    <message>
        <source>Leucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translatorcomment>Term: &apos;leucine&apos;, the amino acid, same word in French; blood leucine is &apos;leucinémie&apos;. Used throughout.</translatorcomment>
        <translation>Leucine</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Isoleucine</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Valine</translation>
    </message>
    <message>
        <source>Alloisoleucine</source>
        <extracomment>Amino acid, as a caption or column heading.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Alloisoleucine</translation>
    </message>
    <message>
        <source>below the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translatorcomment>Term: &apos;fourchette cible&apos; for the target range (the low and high leucinémie the clinic&apos;s letter sets), the usual French wording for target values. Used throughout.</translatorcomment>
        <translation>sous la fourchette cible</translation>
    </message>
    <message>
        <source>within the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>dans la fourchette cible</translation>
    </message>
    <message>
        <source>above the target range</source>
        <extracomment>A blood sample&apos;s leucine against the target range from the clinic&apos;s letter.</extracomment>
        <translation>au-dessus de la fourchette cible</translation>
    </message>
    <message>
        <source>Type the day as year-month-day, for example 2024-05-01.</source>
        <translation>Tapez le jour sous la forme année-mois-jour, par exemple 2024-05-01.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 08:30.</source>
        <translation>Tapez l&apos;heure en heures et minutes, par exemple 08:30.</translation>
    </message>
    <message>
        <source>Type the leucine level as a number, 0 or more, for example 250. Nothing was saved.</source>
        <translation>Tapez la leucinémie sous forme de nombre, 0 ou plus, par exemple 250. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The %1 level must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <extracomment>%1 is an amino acid&apos;s name as it reads mid-sentence: isoleucine, valine or alloisoleucine.</extracomment>
        <translation>Le taux de %1 doit être un nombre, 0 ou plus, ou rester vide. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The levels are too large to save.</source>
        <translation>Les taux sont trop grands pour être enregistrés.</translation>
    </message>
    <message>
        <source>Each end of the target range must be a number, 0 or more, or left empty. Nothing was saved.</source>
        <translation>Chaque borne de la fourchette cible doit être un nombre, 0 ou plus, ou rester vide. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The low end of the target range must not be above its high end. Nothing was saved.</source>
        <translation>La borne basse de la fourchette cible ne doit pas dépasser sa borne haute. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>blood::SampleModel</name>
    <message>
        <source>below</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is below it. One short word, as narrow as the column.</extracomment>
        <translation>sous</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is within it. One short word, as narrow as the column.</extracomment>
        <translation>dans</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>Under the column heading &quot;Target range&quot;: the leucine is above it. One short word, as narrow as the column.</extracomment>
        <translation>au-dessus</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day the blood sample was taken.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column heading: the time the blood sample was taken.</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>Column heading over &quot;below&quot;, &quot;within&quot; or &quot;above&quot; the leucine target range.</extracomment>
        <translatorcomment>Short for &apos;fourchette cible&apos; (target range) in this narrow column.</translatorcomment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>Column heading: the user&apos;s note on the sample.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>brevanto</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failed read or save of the data file; %1 is the reason, often SQLite&apos;s own English text.</extracomment>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>the data file was replaced (restored from a backup) while saving; nothing was saved. Please try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>le fichier de données a été remplacé (restauré depuis une sauvegarde) pendant l&apos;enregistrement&#xa0;; rien n&apos;a été enregistré. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>an earlier save was cut off, and it cannot be undone while the data file or its folder is read-only; nothing was changed. Make them writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter.</extracomment>
        <translation>un enregistrement précédent a été interrompu, et il ne peut pas être annulé tant que le fichier de données ou son dossier est en lecture seule&#xa0;; rien n&apos;a été modifié. Rendez-les accessibles en écriture et réessayez.</translation>
    </message>
    <message>
        <source>the data file&apos;s write-ahead log cannot be used while the data folder is read-only; nothing was changed. Make the folder writable and try again.</source>
        <extracomment>Follows &quot;Error: &quot;, hence the small first letter. The write-ahead log is SQLite&apos;s journal file beside the data file.</extracomment>
        <translation>le journal d&apos;écriture anticipée du fichier de données ne peut pas être utilisé tant que le dossier de données est en lecture seule&#xa0;; rien n&apos;a été modifié. Rendez le dossier accessible en écriture et réessayez.</translation>
    </message>
</context>
<context>
    <name>calc_leucine</name>
    <message>
        <source>Leu. %1mg, Exchange %2</source>
        <extracomment>The calculator&apos;s result in a box of about 250 pixels: &quot;Leu.&quot; is leucine, %1 its milligrams, %2 the leucine exchanges (30 mg of leucine each). Keep it short.</extracomment>
        <translatorcomment>Term: &apos;part&apos; (part de leucine) for a leucine exchange, as French metabolic diet lists count parts (here 1 part = 30 mg of leucine). Used throughout.</translatorcomment>
        <translation>Leu. %1 mg, parts %2</translation>
    </message>
</context>
<context>
    <name>clinic_report</name>
    <message>
        <source>below</source>
        <extracomment>A blood sample&apos;s place against the target range: below it. A table cell.</extracomment>
        <translation>en dessous</translation>
    </message>
    <message>
        <source>within</source>
        <extracomment>A blood sample&apos;s place against the target range: within it. A table cell.</extracomment>
        <translation>dans la cible</translation>
    </message>
    <message>
        <source>above</source>
        <extracomment>A blood sample&apos;s place against the target range: above it. A table cell.</extracomment>
        <translation>au-dessus</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <extracomment>A day&apos;s isoleucine or valine in mg (%1) from %2 of its %3 diary entries. A table cell.</extracomment>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.
----------
A column heading of the report&apos;s table of blood samples.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg)</translation>
    </message>
    <message>
        <source>Allowance (mg)</source>
        <extracomment>A column heading of the report&apos;s table of daily totals.</extracomment>
        <translation>Tolérance (mg)</translation>
    </message>
    <message>
        <source>Difference (mg)</source>
        <extracomment>A column heading: leucine eaten less the day&apos;s allowance.</extracomment>
        <translation>Écart (mg)</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>A column heading: whether the day went over its allowance.</extracomment>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Nothing was logged in the diary in this period.</source>
        <translation>Rien n&apos;a été noté dans le carnet pendant cette période.</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Isoleucine (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Valine (mg)</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>The &quot;Over&quot; column&apos;s cell of a day that went over its allowance.</extracomment>
        <translation>dépassée</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>The &quot;Allowance (mg)&quot; column&apos;s cell of a day without an allowance.
----------
Follows &quot;Leucine target range:&quot;.</extracomment>
        <translation>non fixée</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <extracomment>The target range&apos;s lower end (%1), upper end (%2) and unit (%3).</extracomment>
        <translation>%1 à %2 %3</translation>
    </message>
    <message>
        <source>at least %1 %2</source>
        <extracomment>A target range with a lower end only: %1 the level, %2 its unit.</extracomment>
        <translation>au moins %1 %2</translation>
    </message>
    <message>
        <source>at most %1 %2</source>
        <extracomment>A target range with an upper end only: %1 the level, %2 its unit.</extracomment>
        <translation>au plus %1 %2</translation>
    </message>
    <message>
        <source>Leucine target range: %1</source>
        <extracomment>%1 the range (&quot;100 to 300 µmol/L&quot;, &quot;at least ...&quot;, &quot;not set&quot;).</extracomment>
        <translation>Fourchette cible de leucinémie&#xa0;: %1</translation>
    </message>
    <message>
        <source>No blood samples in this period.</source>
        <translatorcomment>Term: &apos;prélèvement (sanguin)&apos; for a blood sample. Used throughout.</translatorcomment>
        <translation>Aucun prélèvement sanguin pendant cette période.</translation>
    </message>
    <message>
        <source>%1 below</source>
        <extracomment>How many samples (%1) lie below the target range; part of &quot;Samples: %1, %2 the target range&quot;.</extracomment>
        <translation>%1 en dessous</translation>
    </message>
    <message>
        <source>%1 within</source>
        <extracomment>How many samples (%1) lie within the target range.</extracomment>
        <translation>%1 dedans</translation>
    </message>
    <message>
        <source>%1 above</source>
        <extracomment>How many samples (%1) lie above the target range.</extracomment>
        <translation>%1 au-dessus</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <extracomment>The number of blood samples in the period.</extracomment>
        <translation>Prélèvements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Samples: %1, %2 the target range</source>
        <extracomment>%1 the number of blood samples, %2 how many lie where (&quot;1 below, 2 within&quot;).</extracomment>
        <translation>Prélèvements&#xa0;: %1&#xa0;; par rapport à la fourchette cible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. Average leucine: %2 %3</source>
        <extracomment>%1 the samples (&quot;Samples: 3, ...&quot;), %2 their mean leucine level, %3 its unit.</extracomment>
        <translation>%1. Leucinémie moyenne&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A column heading of the report&apos;s table of blood samples.</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A column heading: where the sample stands against the target range.</extracomment>
        <translation>Fourchette cible</translation>
    </message>
    <message>
        <source>Note</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Clinic report</source>
        <extracomment>The report&apos;s title, on its first page and atop every later one.</extracomment>
        <translation>Rapport pour la clinique</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 day)</source>
        <extracomment>%1 the first day, %2 the last (written in full), %3 the number of days (1).</extracomment>
        <translation>Période&#xa0;: du %1 au %2 (%3 jour)</translation>
    </message>
    <message>
        <source>Period: %1 to %2 (%3 days)</source>
        <extracomment>%1 the first day, %2 the last, %3 the number of days.</extracomment>
        <translation>Période&#xa0;: du %1 au %2 (%3 jours)</translation>
    </message>
    <message>
        <source>Made with Brevanto on %1</source>
        <extracomment>%1 the day the report was made, written in full.</extracomment>
        <translation>Créé avec Brevanto le %1</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: %1 mg</source>
        <extracomment>The daily leucine allowance the clinic set, as it stands now; %1 milligrams.</extracomment>
        <translatorcomment>Term: &apos;tolérance quotidienne en leucine&apos; for the daily leucine allowance the clinic sets (the amount of leucine the child tolerates per day), the term French metabolic centres use; &apos;tolérance&apos; alone where room is short. Used throughout.</translatorcomment>
        <translation>Tolérance quotidienne en leucine actuelle&#xa0;: %1 mg</translation>
    </message>
    <message>
        <source>Daily leucine allowance now: not set</source>
        <translation>Tolérance quotidienne en leucine actuelle&#xa0;: non fixée</translation>
    </message>
    <message>
        <source>The clinic report was written to %1.</source>
        <extracomment>%1 the report&apos;s file, as a full path.</extracomment>
        <translation>Le rapport pour la clinique a été écrit dans %1.</translation>
    </message>
    <message>
        <source>The clinic report could not be written to %1. Error: %2</source>
        <extracomment>%1 the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>Le rapport pour la clinique n&apos;a pas pu être écrit dans %1. Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The clinic report could not be made: its pages could not be painted.</source>
        <translation>Le rapport pour la clinique n&apos;a pas pu être créé&#xa0;: ses pages n&apos;ont pas pu être dessinées.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file itself.</source>
        <translation>Le rapport pour la clinique n&apos;a pas pu être écrit&#xa0;: choisissez un autre fichier que le fichier de données lui-même.</translation>
    </message>
    <message>
        <source>The clinic report could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>Le rapport pour la clinique n&apos;a pas pu être écrit&#xa0;: choisissez un autre fichier que le journal du fichier de données.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Try &apos;brevanto --help&apos; for more information.</source>
        <extracomment>Second line after a command line mistake; keep &apos;brevanto --help&apos; as it is.</extracomment>
        <translation>Essayez «&#xa0;brevanto --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No food of the food reference matches &apos;%1&apos;.</source>
        <translation>Aucun aliment de la table des aliments ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>a food is missing</source>
        <translation>un aliment manque</translation>
    </message>
    <message>
        <source>%1 — per 100 g: %2, %3, %4, %5</source>
        <extracomment>One line of --look-up: %1 the food&apos;s name, %2 to %5 its leucine, isoleucine, valine and protein, each as &quot;leucine 68 mg&quot; or &quot;leucine not measured&quot;.</extracomment>
        <translation>%1 — pour 100 g&#xa0;: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>leucine %1 mg</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>leucine %1 mg</translation>
    </message>
    <message>
        <source>leucine not measured</source>
        <translation>leucine non mesurée</translation>
    </message>
    <message>
        <source>isoleucine %1 mg</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>isoleucine %1 mg</translation>
    </message>
    <message>
        <source>isoleucine not measured</source>
        <translation>isoleucine non mesurée</translation>
    </message>
    <message>
        <source>valine %1 mg</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>valine %1 mg</translation>
    </message>
    <message>
        <source>valine not measured</source>
        <translation>valine non mesurée</translation>
    </message>
    <message>
        <source>protein %1 g</source>
        <translatorcomment>Term: &apos;protéines&apos; (plural), as French nutrition labels write it. Used throughout.</translatorcomment>
        <translation>protéines %1 g</translation>
    </message>
    <message>
        <source>protein not measured</source>
        <translation>protéines non mesurées</translation>
    </message>
    <message>
        <source>and %1 more; add words to narrow the search.</source>
        <translation>et %1 de plus&#xa0;; ajoutez des mots pour affiner la recherche.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Say what to do: --back-up, --restore, --export, --clinic-report or --look-up.</source>
        <translation>Dites quoi faire&#xa0;: --back-up, --restore, --export, --clinic-report ou --look-up.</translation>
    </message>
    <message>
        <source>Give only one of --back-up, --restore, --export, --clinic-report and --look-up.</source>
        <translation>Donnez une seule option parmi --back-up, --restore, --export, --clinic-report et --look-up.</translation>
    </message>
    <message>
        <source>Say what to look up: --look-up banana, say.</source>
        <extracomment>Keep the option; &quot;banana&quot; may become any food&apos;s name in the language.</extracomment>
        <translatorcomment>&apos;banana&apos; kept: the food reference&apos;s names are in English.</translatorcomment>
        <translation>Dites quoi chercher&#xa0;: --look-up banana, par exemple.</translation>
    </message>
    <message>
        <source>--%1 does not apply to --look-up.</source>
        <translation>--%1 ne s&apos;applique pas à --look-up.</translation>
    </message>
    <message>
        <source>The file to restore cannot be empty.</source>
        <translation>Le fichier à restaurer ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The file or folder to write cannot be empty.</source>
        <translation>Le fichier ou le dossier à écrire ne peut pas être vide.</translation>
    </message>
    <message>
        <source>A backup holds every day; --%1 does not apply to it.</source>
        <translation>Une sauvegarde contient tous les jours&#xa0;; --%1 ne s&apos;y applique pas.</translation>
    </message>
    <message>
        <source>Give --%1 only once.</source>
        <translation>Donnez --%1 une seule fois.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date: write it as YYYY-MM-DD, for example 2026-12-16.</source>
        <extracomment>Keep YYYY-MM-DD and the example date as they are: the command line takes dates in that form only.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;: écrivez-la sous la forme YYYY-MM-DD, par exemple 2026-12-16.</translation>
    </message>
    <message>
        <source>The first day (--from) comes after the last (--to).</source>
        <translation>Le premier jour (--from) vient après le dernier (--to).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not valid UTF-8, so Brevanto cannot name that file or folder exactly; rename it and try again.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas de l&apos;UTF-8 valide, donc Brevanto ne peut pas nommer ce fichier ou ce dossier exactement&#xa0;; renommez-le et réessayez.</translation>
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
        <translation>Usage&#xa0;: brevanto [COMMANDE]
Sans commande, Brevanto ouvre sa fenêtre. Avec une commande, il fait le travail
sans fenêtre (aucun écran n&apos;est nécessaire) puis se termine.

Commandes&#xa0;:
  --back-up FILE            Copie le fichier de données dans FILE, avec
                            vérification, même si Brevanto est ouvert.
                            Nom suggéré&#xa0;: brevanto-backup-YYYY-MM-DD.sqlite
  --restore FILE            Met la sauvegarde FILE à la place du fichier de
                            données, une fois vérifiée. Les données d&apos;avant
                            sont gardées dans le dossier de données sous le nom
                            brevanto-before-restore-DATE.sqlite.
  --export FOLDER           Écrit les données en fichiers CSV dans FOLDER.
  --clinic-report FILE.pdf  Écrit le rapport pour la clinique en fichier PDF.
  --from YYYY-MM-DD         Avec --export ou --clinic-report&#xa0;: le premier jour
                            à inclure.
  --to YYYY-MM-DD           Avec --export ou --clinic-report&#xa0;: le dernier jour
                            à inclure.
  --look-up TEXT            Affiche les aliments de la table des aliments (USDA
                            SR24) dont le nom contient les mots de TEXT, les
                            plus proches d&apos;abord, avec leur leucine,
                            isoleucine, valine et protéines pour 100 g.
  --version                 Affiche la version et se termine.
  -h, --help                Affiche ce texte.

Code de sortie&#xa0;: 0 quand le travail est fait, 1 en cas d&apos;échec (la raison est
écrite sur la sortie d&apos;erreur standard) ou si --look-up n&apos;a rien trouvé, 2 si
la ligne de commande n&apos;a pas été comprise.
</translation>
    </message>
    <message>
        <source>The clinic report is not available in this version.</source>
        <translation>Le rapport pour la clinique n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>data_commands</name>
    <message>
        <source>Brevanto backups (*.sqlite);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.sqlite)&quot;, &quot;;;&quot; and &quot;(*)&quot; exactly as they are.</extracomment>
        <translation>Sauvegardes Brevanto (*.sqlite);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Back Up Data</source>
        <translation>Sauvegarder les données</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>data_export</name>
    <message>
        <source>food</source>
        <comment>CSV column heading</comment>
        <translatorcomment>CSV headings in lower-case ASCII without accents, words joined by &apos;_&apos;, as the English ones, so spreadsheets read them in any encoding.</translatorcomment>
        <translation>aliment</translation>
    </message>
    <message>
        <source>category</source>
        <comment>CSV column heading</comment>
        <translation>categorie</translation>
    </message>
    <message>
        <source>servings</source>
        <comment>CSV column heading</comment>
        <translation>portions</translation>
    </message>
    <message>
        <source>leucine_mg</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same heading in French.</translatorcomment>
        <translation>leucine_mg</translation>
    </message>
    <message>
        <source>protein_g</source>
        <comment>CSV column heading</comment>
        <translation>proteines_g</translation>
    </message>
    <message>
        <source>exchanges</source>
        <comment>CSV column heading</comment>
        <translation>parts</translation>
    </message>
    <message>
        <source>saved_on</source>
        <comment>CSV column heading</comment>
        <translation>enregistre_le</translation>
    </message>
    <message>
        <source>date</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>date</translation>
    </message>
    <message>
        <source>time</source>
        <comment>CSV column heading</comment>
        <translation>heure</translation>
    </message>
    <message>
        <source>meal</source>
        <comment>CSV column heading</comment>
        <translation>repas</translation>
    </message>
    <message>
        <source>isoleucine_mg</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same heading in French.</translatorcomment>
        <translation>isoleucine_mg</translation>
    </message>
    <message>
        <source>valine_mg</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same heading in French.</translatorcomment>
        <translation>valine_mg</translation>
    </message>
    <message>
        <source>allowance_mg</source>
        <comment>CSV column heading</comment>
        <translation>tolerance_mg</translation>
    </message>
    <message>
        <source>remaining_mg</source>
        <comment>CSV column heading</comment>
        <translation>reste_mg</translation>
    </message>
    <message>
        <source>over_allowance</source>
        <comment>CSV column heading</comment>
        <translation>tolerance_depassee</translation>
    </message>
    <message>
        <source>entries</source>
        <comment>CSV column heading</comment>
        <translation>entrees</translation>
    </message>
    <message>
        <source>entries_with_isoleucine</source>
        <comment>CSV column heading</comment>
        <translation>entrees_avec_isoleucine</translation>
    </message>
    <message>
        <source>entries_with_valine</source>
        <comment>CSV column heading</comment>
        <translation>entrees_avec_valine</translation>
    </message>
    <message>
        <source>leucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same heading in French.</translatorcomment>
        <translation>leucine_umol_l</translation>
    </message>
    <message>
        <source>isoleucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same heading in French.</translatorcomment>
        <translation>isoleucine_umol_l</translation>
    </message>
    <message>
        <source>valine_umol_l</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same heading in French.</translatorcomment>
        <translation>valine_umol_l</translation>
    </message>
    <message>
        <source>alloisoleucine_umol_l</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same heading in French.</translatorcomment>
        <translation>alloisoleucine_umol_l</translation>
    </message>
    <message>
        <source>note</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>note</translation>
    </message>
    <message>
        <source>recipe</source>
        <comment>CSV column heading</comment>
        <translation>recette</translation>
    </message>
    <message>
        <source>makes</source>
        <comment>CSV column heading</comment>
        <translation>nb_portions</translation>
    </message>
    <message>
        <source>ingredient</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same word in French, written without its accent like the other CSV headings.</translatorcomment>
        <translation>ingredient</translation>
    </message>
    <message>
        <source>amount</source>
        <comment>CSV column heading</comment>
        <translation>quantite</translation>
    </message>
    <message>
        <source>measure</source>
        <comment>CSV column heading</comment>
        <translation>mesure</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>CSV column heading</comment>
        <translation>grammes</translation>
    </message>
    <message>
        <source>source</source>
        <comment>CSV column heading</comment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>source</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>cannot keep %1 to put it back: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de garder %1 pour le remettre en place&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <extracomment>The reason an export failed; %1 a file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Made the folder %2 and exported %1 to it.</source>
        <extracomment>%1 the names of the files written, %2 the folder.</extracomment>
        <translation>Le dossier %2 a été créé&#xa0;; exporté dans ce dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>Exporté dans %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The export to %1 could not be written. Error: %2</source>
        <extracomment>%1 the folder as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>L&apos;export vers %1 n&apos;a pas pu être écrit. Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file itself; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>L&apos;export n&apos;a pas pu être écrit&#xa0;: %1 est le fichier de données lui-même&#xa0;; choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The export could not be written: %1 is the data file&apos;s journal; choose another folder.</source>
        <extracomment>%1 the file of the export, as a full path.</extracomment>
        <translation>L&apos;export n&apos;a pas pu être écrit&#xa0;: %1 est le journal du fichier de données&#xa0;; choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>data_identity</name>
    <message>
        <source>The data file was replaced (restored from a backup) since this list was read. The list has been read again; nothing was changed.</source>
        <translation>Le fichier de données a été remplacé (restauré depuis une sauvegarde) depuis la lecture de cette liste. La liste a été relue&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>This row was changed or deleted in another copy of Brevanto since this list was read. The list has been read again; nothing was changed.</source>
        <translation>Cette ligne a été modifiée ou supprimée dans une autre instance de Brevanto depuis la lecture de cette liste. La liste a été relue&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>db_routines</name>
    <message>
        <source>Database could not be created.</source>
        <translation>La base de données n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>The database couldn&apos;t be opened. Error: </source>
        <extracomment>Followed by the reason, often SQLite&apos;s own English text; keep the space at the end.</extracomment>
        <translation>La base de données n&apos;a pas pu être ouverte. Erreur&#xa0;: </translation>
    </message>
</context>
<context>
    <name>dialog_controls</name>
    <message>
        <source>Every day in the diary</source>
        <extracomment>Check box of the export and clinic report dialogs: the range is the whole diary.</extracomment>
        <translation>Tous les jours du carnet</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <extracomment>The first day of a date range; &amp; marks the Alt key letter, which must differ from the one of &quot;To:&quot;.</extracomment>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <extracomment>The last day of a date range; &amp; marks the Alt key letter.</extracomment>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
</context>
<context>
    <name>diary</name>
    <message>
        <source>Isoleucine</source>
        <extracomment>Amino acid, at the start of a day&apos;s total such as &quot;Isoleucine 120 mg&quot;.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Isoleucine</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>Amino acid, at the start of a day&apos;s total such as &quot;Valine 120 mg&quot;.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Valine</translation>
    </message>
    <message>
        <source>%1 %2 mg</source>
        <extracomment>A day&apos;s total of an amino acid: %1 its name, %2 the figure.</extracomment>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>%1 %2 mg</translation>
    </message>
    <message>
        <source>%1 %2 mg in %3 of %4 entries</source>
        <extracomment>A day&apos;s total of an amino acid that only some entries give: %1 its name, %2 the figure, %3 how many entries give it, %4 how many entries the day has.</extracomment>
        <translation>%1 %2 mg dans %3 entrées sur %4</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <extracomment>The day&apos;s protein, %1 the figure in grams.</extracomment>
        <translation>Protéines %1 g</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>The day&apos;s leucine exchanges (30 mg of leucine each), %1 how many.</extracomment>
        <translation>Parts %1</translation>
    </message>
    <message>
        <source>%1 mg, no allowance set</source>
        <extracomment>The day&apos;s leucine when no daily allowance has been set; %1 the mg eaten.</extracomment>
        <translation>%1 mg, aucune tolérance fixée</translation>
    </message>
    <message>
        <source>%1 of %2 mg</source>
        <extracomment>The day&apos;s leucine: %1 mg eaten of the allowance of %2 mg.</extracomment>
        <translation>%1 sur %2 mg</translation>
    </message>
    <message>
        <source>%1 mg over the limit</source>
        <translation>%1 mg au-dessus de la limite</translation>
    </message>
    <message>
        <source>%1 mg left, near the limit</source>
        <translation>%1 mg restants, limite proche</translation>
    </message>
    <message>
        <source>%1 mg left</source>
        <translation>%1 mg restants</translation>
    </message>
    <message>
        <source>Type the food&apos;s name before logging it.</source>
        <translation>Tapez le nom de l&apos;aliment avant de le noter.</translation>
    </message>
    <message>
        <source>The portion must be a number above 0, for example 1 or 0.5.</source>
        <translation>La portion doit être un nombre supérieur à 0, par exemple 1 ou 0,5.</translation>
    </message>
    <message>
        <source>The servings must be a number above 0.</source>
        <translation>Le nombre de portions doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was logged.</source>
        <translation>Tapez la leucine en mg sous forme de nombre, 0 ou plus, par exemple 120. Rien n&apos;a été noté.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>Les protéines en g doivent être un nombre, 0 ou plus, ou rester vides.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>L&apos;isoleucine en mg doit être un nombre, 0 ou plus, ou rester vide.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>La valine en mg doit être un nombre, 0 ou plus, ou rester vide.</translation>
    </message>
    <message>
        <source>The exchanges must be a number, 0 or more, or left empty.</source>
        <translation>Les parts doivent être un nombre, 0 ou plus, ou rester vides.</translation>
    </message>
    <message>
        <source>Type the time as hours and minutes, for example 13:30.</source>
        <translation>Tapez l&apos;heure en heures et minutes, par exemple 13:30.</translation>
    </message>
    <message>
        <source>Choose one of the meals.</source>
        <translation>Choisissez l&apos;un des repas.</translation>
    </message>
    <message>
        <source>The day is not a date.</source>
        <translation>Le jour n&apos;est pas une date.</translation>
    </message>
    <message>
        <source>The figures are too large to log.</source>
        <translation>Les valeurs sont trop grandes pour être notées.</translation>
    </message>
    <message>
        <source>Tick the foods of the meal first, then log them.</source>
        <translation>Cochez d&apos;abord les aliments du repas, puis notez-les.</translation>
    </message>
    <message>
        <source>The leucine of “%1” is not a number of mg, 0 or more, so nothing was logged.</source>
        <translation>La leucine de «&#xa0;%1&#xa0;» n&apos;est pas un nombre de mg, 0 ou plus&#xa0;; rien n&apos;a donc été noté.</translation>
    </message>
    <message>
        <source>Calculate a food first, then log it.</source>
        <translation>Calculez d&apos;abord un aliment, puis notez-le.</translation>
    </message>
</context>
<context>
    <name>diary::DiaryModel</name>
    <message>
        <source>Time</source>
        <extracomment>Column heading: the time of day an entry was eaten.</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Meal</source>
        <extracomment>Column heading: the meal category (Breakfast, Lunch, ...).</extracomment>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Column heading: the food&apos;s name.</extracomment>
        <translation>Aliment</translation>
    </message>
    <message>
        <source>Servings</source>
        <extracomment>Column heading: servings of the food&apos;s label eaten.</extracomment>
        <translatorcomment>Term: &apos;portion&apos; for a serving (as on French labels: &apos;par portion&apos;). Used throughout.</translatorcomment>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <extracomment>Column heading, short: protein eaten in grams.</extracomment>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>Column heading, short: leucine eaten in milligrams.</extracomment>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg)</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <extracomment>Column heading, short: leucine exchanges (30 mg of leucine each).</extracomment>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Isoleucine
(mg)</source>
        <extracomment>Column heading on two lines (keep the line break): isoleucine eaten in milligrams.</extracomment>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Isoleucine
(mg)</translation>
    </message>
    <message>
        <source>Valine
(mg)</source>
        <extracomment>Column heading on two lines (keep the line break): valine eaten in milligrams.</extracomment>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Valine
(mg)</translation>
    </message>
</context>
<context>
    <name>export_window::ExportDialog</name>
    <message>
        <source>Export</source>
        <extracomment>The window&apos;s title: the data exported as CSV files for a spreadsheet or a clinic.</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>D&amp;ossier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>food_reference</name>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the food reference cannot be read; it fills %1 of &quot;cannot be read (%1)&quot;.</extracomment>
        <translation>ce n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>it is damaged or cut short</source>
        <translation>elle est endommagée ou tronquée</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a database of another kind</source>
        <translation>c&apos;est une base de données d&apos;un autre type</translation>
    </message>
    <message>
        <source>it is of format %1, and this version of Brevanto reads format %2</source>
        <translation>elle est au format %1, et cette version de Brevanto lit le format %2</translation>
    </message>
    <message>
        <source>it holds %1 foods of the %2 it should</source>
        <translation>elle contient %1 aliments sur les %2 attendus</translation>
    </message>
    <message>
        <source>it is incomplete</source>
        <translation>elle est incomplète</translation>
    </message>
    <message>
        <source>The food reference is not installed: its file was not found beside the program. Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>La table des aliments n&apos;est pas installée&#xa0;: son fichier est introuvable à côté du programme. Tout le reste fonctionne comme avant&#xa0;; réinstaller Brevanto la rétablit.</translation>
    </message>
    <message>
        <source>The food reference cannot be read (%1). Everything else works as before; reinstalling Brevanto brings it back.</source>
        <translation>La table des aliments ne peut pas être lue (%1). Tout le reste fonctionne comme avant&#xa0;; réinstaller Brevanto la rétablit.</translation>
    </message>
</context>
<context>
    <name>food_reference::FoundModel</name>
    <message>
        <source>no figure</source>
        <extracomment>Read out by a screen reader for an empty protein cell.</extracomment>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Column heading.</extracomment>
        <translation>Aliment</translation>
    </message>
    <message>
        <source>Leucine (mg/100 g)</source>
        <extracomment>Column heading: milligrams of leucine in 100 grams of the food. Its column is as wide as this text.</extracomment>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg/100 g)</translation>
    </message>
    <message>
        <source>Protein (g/100 g)</source>
        <extracomment>Column heading: grams of protein in 100 grams of the food. Its column is as wide as this text.</extracomment>
        <translation>Protéines (g/100 g)</translation>
    </message>
</context>
<context>
    <name>formAbout</name>
    <message>
        <source>Legal</source>
        <extracomment>Title of the Legal and About window, 282 pixels wide.</extracomment>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Legal and About text</source>
        <translation>Texte des mentions légales et À propos</translation>
    </message>
    <message>
        <source>Brevanto ver. %1</source>
        <extracomment>The product name and its version, 242 pixels wide: at most about 35 characters.</extracomment>
        <translation>Brevanto version %1</translation>
    </message>
</context>
<context>
    <name>formBlood</name>
    <message>
        <source>Blood Levels</source>
        <translation>Taux sanguins</translation>
    </message>
    <message>
        <source>Delete Sample</source>
        <translation>Supprimer le prélèvement</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Leucine target range, from the clinic&apos;s letter</source>
        <translation>Fourchette cible de leucinémie, selon le courrier de la clinique</translation>
    </message>
    <message>
        <source>Save Target</source>
        <translation>Enregistrer la cible</translation>
    </message>
    <message>
        <source>Blood samples</source>
        <translation>Prélèvements sanguins</translation>
    </message>
    <message>
        <source>Add a sample</source>
        <translation>Ajouter un prélèvement</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Add Sample</source>
        <translation>Ajouter le prélèvement</translation>
    </message>
    <message>
        <source>Date</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Note</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Target low</source>
        <translation>Cible basse</translation>
    </message>
    <message>
        <source>Target high</source>
        <translation>Cible haute</translation>
    </message>
    <message>
        <source>Samples are marked against %1 to %2 %3.</source>
        <extracomment>%1 and %2 the low and high ends of the leucine target range, %3 its unit.</extracomment>
        <translation>Les prélèvements sont comparés à la fourchette de %1 à %2 %3.</translation>
    </message>
    <message>
        <source>Samples are marked against at most %1 %2.</source>
        <extracomment>%1 the high end of the leucine target range, %2 its unit.</extracomment>
        <translation>Les prélèvements sont comparés à un maximum de %1 %2.</translation>
    </message>
    <message>
        <source>Samples are marked against at least %1 %2.</source>
        <extracomment>%1 the low end of the leucine target range, %2 its unit.</extracomment>
        <translation>Les prélèvements sont comparés à un minimum de %1 %2.</translation>
    </message>
    <message>
        <source>No target range yet: type the one from the clinic&apos;s letter.</source>
        <translation>Pas encore de fourchette cible&#xa0;: tapez celle du courrier de la clinique.</translation>
    </message>
    <message>
        <source>Edit Sample</source>
        <translation>Modifier le prélèvement</translation>
    </message>
</context>
<context>
    <name>formDBInfo</name>
    <message>
        <source>Add</source>
        <extracomment>Title of the small window that saves the calculation as a food.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Name your food. You can have the same food with different serving amounts, just recalculated and save with a identifying name; “potatoes two servings” for example.</source>
        <translation>Nommez votre aliment. Vous pouvez avoir le même aliment avec différentes quantités&#xa0;: recalculez-le et enregistrez-le sous un nom qui le distingue, «&#xa0;pommes de terre deux portions&#xa0;» par exemple.</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Caption over the food name field.</extracomment>
        <translation>Aliment</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Caption over the meal category (Dinner, Lunch, ...) popup.</extracomment>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>formDiary</name>
    <message>
        <source>%1 — food reference</source>
        <extracomment>A food of the food reference in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — table des aliments</translation>
    </message>
    <message>
        <source>%1 — recipe</source>
        <extracomment>A recipe in the Food field&apos;s list; %1 is its name.</extracomment>
        <translation>%1 — recette</translation>
    </message>
    <message>
        <source>Measured figures of the food reference: choose it, then the measure and the portion.</source>
        <translation>Valeurs mesurées de la table des aliments&#xa0;: choisissez l&apos;aliment, puis la mesure et la portion.</translation>
    </message>
    <message>
        <source>The figures of one portion of the recipe: Portion counts portions.</source>
        <translation>Les valeurs d&apos;une portion de la recette&#xa0;: le champ Portion compte les portions.</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Carnet</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Diary entries</source>
        <translation>Entrées du carnet</translation>
    </message>
    <message>
        <source>Leucine today</source>
        <translation>Leucine du jour</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Leucine</translation>
    </message>
    <message>
        <source>Add to the day</source>
        <translation>Ajouter au jour</translation>
    </message>
    <message>
        <source>How many times the food&apos;s figures were eaten.</source>
        <translation>Nombre de fois que les valeurs de l&apos;aliment ont été consommées.</translation>
    </message>
    <message>
        <source>One portion of the food: 100 g or one of its household measures.</source>
        <translation>Une portion de l&apos;aliment&#xa0;: 100 g ou l&apos;une de ses mesures ménagères.</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>leucine ÷ 30</source>
        <extracomment>Shown in the empty Exchanges field: left empty, exchanges are the leucine divided by 30.</extracomment>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>leucine ÷ 30</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Button: writes the food to the day&apos;s diary.</extracomment>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Aliment</translation>
    </message>
    <message>
        <source>Portion</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Exchanges</source>
        <translatorcomment>Leucine exchanges: &apos;parts (de leucine)&apos;, as French diet lists count them.</translatorcomment>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Isoleucine (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Valine (mg)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of the day&apos;s leucine allowance eaten, %1 a whole number of percent.</extracomment>
        <translatorcomment>Same as the English, with the no-break space French puts before %.</translatorcomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
</context>
<context>
    <name>formHistory</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The label of the popup that chooses how many days the chart shows.</extracomment>
        <translation>Période</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The range popup&apos;s item for any dates chosen in the From and To fields.</extracomment>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Leucine per day</source>
        <translation>Leucine par jour</translation>
    </message>
</context>
<context>
    <name>formOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the Options window, 282 pixels wide.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Recommended Leucine(mg) Per Day:</source>
        <extracomment>Caption over the daily leucine allowance field, 242 pixels wide: at most about 36 characters. (mg) is milligrams.</extracomment>
        <translatorcomment>The daily leucine allowance: &apos;tolérance en leucine&apos;, short form of &apos;tolérance quotidienne en leucine&apos; to fit the caption.</translatorcomment>
        <translation>Tolérance en leucine (mg/jour)&#xa0;:</translation>
    </message>
    <message>
        <source>provided by physician/nutritionist</source>
        <extracomment>Note under the allowance field: the figure comes from the user&apos;s doctor or dietitian. 242 pixels wide: at most about 36 characters.</extracomment>
        <translation>fixée par le médecin/diététicien</translation>
    </message>
</context>
<context>
    <name>formRecipeSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Enregistrer comme aliment</translation>
    </message>
    <message>
        <source>One portion of “%1” is saved to your foods under its name.</source>
        <translation>Une portion de «&#xa0;%1&#xa0;» est enregistrée dans vos aliments sous son nom.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>formRecipes</name>
    <message>
        <source>Type an ingredient&apos;s name in Add ingredient and choose it (Return) before adding it.</source>
        <translation>Tapez le nom d&apos;un ingrédient dans «&#xa0;Ingrédient à ajouter&#xa0;» et choisissez-le (Entrée) avant de l&apos;ajouter.</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Remove Ingredient</source>
        <translation>Retirer l&apos;ingrédient</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <extracomment>What Undo undoes, as in &quot;Undo New Recipe&quot;.</extracomment>
        <translation>Nouvelle recette</translation>
    </message>
    <message>
        <source>Duplicate Recipe</source>
        <translation>Dupliquer la recette</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Makes</source>
        <extracomment>Before the field with the number of portions a recipe makes; &quot;portions&quot; follows the field.</extracomment>
        <translation>Pour</translation>
    </message>
    <message>
        <source>portions</source>
        <extracomment>After the field with the number of portions a recipe makes (&quot;Makes [12] portions&quot;).</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>portions</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Whole recipe</source>
        <translation>Recette entière</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Une portion</translation>
    </message>
    <message>
        <source>Add an ingredient</source>
        <translation>Ajouter un ingrédient</translation>
    </message>
    <message>
        <source>Add ingredient</source>
        <translation>Ingrédient à ajouter</translation>
    </message>
    <message>
        <source>A saved food, a food of the reference, or any name to type its figures</source>
        <translation>Aliment enregistré, aliment de la table, ou tout nom pour taper ses valeurs</translation>
    </message>
    <message>
        <source>Ingredients offered</source>
        <translation>Ingrédients proposés</translation>
    </message>
    <message>
        <source>Choose the ingredient above; its amount is asked here.</source>
        <translation>Choisissez l&apos;ingrédient ci-dessus&#xa0;; sa quantité est demandée ici.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Servings</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Portions</translation>
    </message>
    <message>
        <source>optional</source>
        <extracomment>Shown in an empty figure field that may be left empty; the field is narrow.</extracomment>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Isoleucine (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Valine (mg)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Portions</source>
        <extracomment>Beside the number of portions to log to the diary or save.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Log a Portion</source>
        <translation>Noter une portion</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Enregistrer comme aliment…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>No recipe chosen: choose one in the list, or make a new one with New Recipe.</source>
        <translation>Aucune recette choisie&#xa0;: choisissez-en une dans la liste, ou créez-en une avec Nouvelle recette.</translation>
    </message>
    <message>
        <source>No ingredients yet: add them below.</source>
        <translation>Pas encore d&apos;ingrédients&#xa0;: ajoutez-les ci-dessous.</translation>
    </message>
    <message>
        <source>1 ingredient</source>
        <translation>1 ingrédient</translation>
    </message>
    <message>
        <source>%1 ingredients</source>
        <translation>%1 ingrédients</translation>
    </message>
    <message>
        <source>Delete the recipe “%1” and its %2? Undo (Ctrl+Z) brings it back.</source>
        <extracomment>%1 is the recipe&apos;s name, %2 &quot;1 ingredient&quot; or &quot;3 ingredients&quot;.</extracomment>
        <translation>Supprimer la recette «&#xa0;%1&#xa0;» (%2)&#xa0;? Annuler (Ctrl+Z) la rétablit.</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>«&#xa0;%1&#xa0;» supprimée.</translation>
    </message>
    <message>
        <source>Rename Recipe</source>
        <translation>Renommer la recette</translation>
    </message>
    <message>
        <source>Change Makes</source>
        <translation>Changer le nombre de portions</translation>
    </message>
    <message>
        <source>%1 (your foods, %2)</source>
        <extracomment>A saved food offered as an ingredient: %1 is its name, %2 its meal category.</extracomment>
        <translation>%1 (vos aliments, %2)</translation>
    </message>
    <message>
        <source>%1 (food reference)</source>
        <extracomment>A food of the food reference offered as an ingredient; %1 is its (English) name.</extracomment>
        <translation>%1 (table des aliments)</translation>
    </message>
    <message>
        <source>%1 (type its figures)</source>
        <extracomment>What the user typed, offered as an ingredient whose figures are typed by hand.</extracomment>
        <translation>%1 (taper ses valeurs)</translation>
    </message>
    <message>
        <source>%1, from the food reference: type the amount and choose the measure, then Add.</source>
        <translation>%1, de la table des aliments&#xa0;: tapez la quantité et choisissez la mesure, puis Ajouter.</translation>
    </message>
    <message>
        <source>%1, from your foods: type the number of its servings, then Add.</source>
        <translation>%1, de vos aliments&#xa0;: tapez son nombre de portions, puis Ajouter.</translation>
    </message>
    <message>
        <source>%1: type the figures of the whole amount used, leucine at least, then Add.</source>
        <translation>%1&#xa0;: tapez les valeurs de toute la quantité utilisée, au moins la leucine, puis Ajouter.</translation>
    </message>
    <message>
        <source>Add Ingredient</source>
        <translation>Ajouter l&apos;ingrédient</translation>
    </message>
    <message>
        <source>Change Ingredient</source>
        <translation>Modifier l&apos;ingrédient</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <translation>Noté dans le carnet du %1.</translation>
    </message>
    <message>
        <source>A portion was saved to your foods under %1.</source>
        <extracomment>%1 is the meal category the portion was saved under.</extracomment>
        <translation>Une portion a été enregistrée dans vos aliments, catégorie %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The recipe card was saved.</source>
        <translation>La fiche recette a été enregistrée.</translation>
    </message>
</context>
<context>
    <name>formReference</name>
    <message>
        <source>The amount must be a number above 0, for example 1 or 0.5.</source>
        <translation>La quantité doit être un nombre supérieur à 0, par exemple 1 ou 0,5.</translation>
    </message>
    <message>
        <source>Choose a food from the list first.</source>
        <translation>Choisissez d&apos;abord un aliment dans la liste.</translation>
    </message>
    <message>
        <source>Food Reference</source>
        <translation>Table des aliments</translation>
    </message>
    <message>
        <source>Search foods</source>
        <translation>Rechercher des aliments</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name, e.g. banana raw</source>
        <extracomment>Shown in the empty search field. The food names searched stay in English.</extracomment>
        <translatorcomment>&apos;banana raw&apos; kept in English: the food names searched are the USDA&apos;s English names.</translatorcomment>
        <translation>Tapez une partie du nom d&apos;un aliment, p. ex. banana raw</translation>
    </message>
    <message>
        <source>Foods found</source>
        <translation>Aliments trouvés</translation>
    </message>
    <message>
        <source>Portion</source>
        <extracomment>The box holding the chosen food&apos;s amount, measure and figures.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>How many of the measure: 1, 2, 0.5.</extracomment>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>A household measure or grams: &quot;cup (225 g)&quot;.</extracomment>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Log to Diary</source>
        <translation>Noter au carnet</translation>
    </message>
    <message>
        <source>Save as Food…</source>
        <translation>Enregistrer comme aliment…</translation>
    </message>
    <message>
        <source>Type part of a food&apos;s name to search %L1 foods.</source>
        <translation>Tapez une partie du nom d&apos;un aliment pour chercher parmi %L1 aliments.</translation>
    </message>
    <message>
        <source>No food matches: try fewer or shorter words.</source>
        <translation>Aucun aliment ne correspond&#xa0;: essayez moins de mots ou des mots plus courts.</translation>
    </message>
    <message>
        <source>1 food matches.</source>
        <translation>1 aliment correspond.</translation>
    </message>
    <message>
        <source>%L1 foods match.</source>
        <translation>%L1 aliments correspondent.</translation>
    </message>
    <message>
        <source>%L1 foods match; the best %L2 are shown.</source>
        <translation>%L1 aliments correspondent&#xa0;; les %L2 meilleurs sont affichés.</translation>
    </message>
    <message>
        <source>No food chosen yet: search above, then Return on one.</source>
        <translation>Aucun aliment choisi&#xa0;: cherchez ci-dessus, puis Entrée sur l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Leucine is %1 % of this food&apos;s protein; the label estimate uses 6 %.</source>
        <extracomment>%1 is a percentage with one decimal. The label estimate is the calculator&apos;s figure from the protein on a food&apos;s label.</extracomment>
        <translation>La leucine représente %1&#xa0;% des protéines de cet aliment&#xa0;; l&apos;estimation d&apos;après l&apos;étiquette utilise 6&#xa0;%.</translation>
    </message>
    <message>
        <source>This food has no protein figure; the label estimate uses 6 % of protein.</source>
        <translation>Cet aliment n&apos;a pas de valeur de protéines&#xa0;; l&apos;estimation d&apos;après l&apos;étiquette utilise 6&#xa0;% des protéines.</translation>
    </message>
    <message>
        <source>Leucine %1 mg</source>
        <extracomment>%1 is a figure. Leucine, isoleucine and valine are amino acids.</extracomment>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine %1 mg</translation>
    </message>
    <message>
        <source>Leucine: no figure</source>
        <translation>Leucine&#xa0;: aucune valeur</translation>
    </message>
    <message>
        <source>Isoleucine %1 mg</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Isoleucine %1 mg</translation>
    </message>
    <message>
        <source>Isoleucine: no figure</source>
        <translation>Isoleucine&#xa0;: aucune valeur</translation>
    </message>
    <message>
        <source>Valine %1 mg</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Valine %1 mg</translation>
    </message>
    <message>
        <source>Valine: no figure</source>
        <translation>Valine&#xa0;: aucune valeur</translation>
    </message>
    <message>
        <source>Protein %1 g</source>
        <translation>Protéines %1 g</translation>
    </message>
    <message>
        <source>Protein: no figure</source>
        <translation>Protéines&#xa0;: aucune valeur</translation>
    </message>
    <message>
        <source>Exchanges %1</source>
        <extracomment>Leucine exchanges: 30 mg of leucine each.</extracomment>
        <translation>Parts %1</translation>
    </message>
    <message>
        <source>Exchanges: no figure</source>
        <translation>Parts&#xa0;: aucune valeur</translation>
    </message>
    <message>
        <source>Logged to the diary of %1.</source>
        <extracomment>%1 is a date written in full.</extracomment>
        <translation>Noté dans le carnet du %1.</translation>
    </message>
    <message>
        <source>Saved to your foods under %1.</source>
        <extracomment>%1 is a meal category: Breakfast, Snack, ...</extracomment>
        <translation>Enregistré dans vos aliments, catégorie %1.</translation>
    </message>
    <message>
        <source>USDA National Nutrient Database for Standard Reference, Release 24 (SR24), which is in the public domain.</source>
        <extracomment>The database&apos;s name is its own English title.</extracomment>
        <translatorcomment>The database&apos;s English title is kept.</translatorcomment>
        <translation>USDA National Nutrient Database for Standard Reference, Release 24 (SR24), du domaine public.</translation>
    </message>
    <message>
        <source>Average measurements (USDA SR24, public domain): a product&apos;s label or your clinic&apos;s list comes first.</source>
        <extracomment>One line under the list, about as long as the English. SR24 is the database&apos;s short name; it stays as it is.</extracomment>
        <translation>Mesures moyennes (USDA SR24, domaine public)&#xa0;: l&apos;étiquette du produit ou la liste de votre clinique prime.</translation>
    </message>
</context>
<context>
    <name>formReferenceSave</name>
    <message>
        <source>Save as Food</source>
        <translation>Enregistrer comme aliment</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A stretch of days: %1 the first day, %2 the last, both written in full.</extracomment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Nothing is recorded in these days; the chart shows the last %1 of them, %2.</source>
        <extracomment>%1 a number of days, %2 the stretch of days the chart shows (&quot;... to ...&quot;).</extracomment>
        <translation>Rien n&apos;est enregistré pendant ces jours&#xa0;; le graphique montre les %1 derniers, %2.</translation>
    </message>
    <message>
        <source>nothing recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>rien d&apos;enregistré</translation>
    </message>
    <message>
        <source>The chart shows %1, from the first to the last day with anything recorded.</source>
        <translation>Le graphique montre %1, du premier au dernier jour où quelque chose est enregistré.</translation>
    </message>
    <message>
        <source>first to last day recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>du premier au dernier jour noté</translation>
    </message>
    <message>
        <source>The chart shows %1, where most is recorded: the days recorded lie too far apart to draw them all.</source>
        <translation>Le graphique montre %1, là où le plus de jours sont enregistrés&#xa0;: les jours enregistrés sont trop éloignés pour tous les dessiner.</translation>
    </message>
    <message>
        <source>where most is recorded</source>
        <extracomment>Added to the day axis&apos;s title; keep it short.</extracomment>
        <translation>là où le plus est enregistré</translation>
    </message>
    <message>
        <source>Day (%1)</source>
        <extracomment>The chart&apos;s day axis title; %1 the year.</extracomment>
        <translation>Jour (%1)</translation>
    </message>
    <message>
        <source>Day (%1–%2)</source>
        <extracomment>The chart&apos;s day axis title; %1 the first year, %2 the last.</extracomment>
        <translation>Jour (%1–%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The day axis&apos;s title (%1), then which of the days it shows (%2).</extracomment>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Days logged: %1 of %2</source>
        <translation>Jours notés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Days over the allowance: %1</source>
        <translation>Jours au-dessus de la tolérance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Average daily leucine: %1 mg</source>
        <translation>Leucine moyenne par jour&#xa0;: %1 mg</translation>
    </message>
    <message>
        <source>Average daily leucine: nothing logged</source>
        <translation>Leucine moyenne par jour&#xa0;: rien de noté</translation>
    </message>
    <message>
        <source>no allowance set</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>aucune tolérance fixée</translation>
    </message>
    <message>
        <source>nothing logged</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;.</extracomment>
        <translation>rien de noté</translation>
    </message>
    <message>
        <source>%1 mg</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>%1 mg</translation>
    </message>
    <message>
        <source>%1 mg over</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten above it.</extracomment>
        <translation>%1 mg au-dessus</translation>
    </message>
    <message>
        <source>%1 mg under</source>
        <extracomment>Follows &quot;Average deviation from the allowance:&quot;; %1 milligrams eaten below it.</extracomment>
        <translation>%1 mg en dessous</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>%1 the deviation in mg (&quot;56 mg over&quot;), %2 it as a share of the allowance.</extracomment>
        <translatorcomment>Same as the English, with the no-break space French puts before %.</translatorcomment>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>Average deviation from the allowance: %1</source>
        <translation>Écart moyen par rapport à la tolérance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2</source>
        <extracomment>%1 the level, %2 its unit (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucinémie %1 %2</translation>
    </message>
    <message>
        <source>Blood leucine %1 %2, %3</source>
        <extracomment>%1 the level, %2 its unit, %3 where it stands (&quot;above the target range&quot;).</extracomment>
        <translation>Leucinémie %1 %2, %3</translation>
    </message>
    <message>
        <source>Blood leucine</source>
        <extracomment>The chart&apos;s legend, for the samples of blood leucine.</extracomment>
        <translatorcomment>Term: &apos;leucinémie&apos; for blood leucine (the leucine level in the blood), the word French metabolic centres and families use. Used throughout.</translatorcomment>
        <translation>Leucinémie</translation>
    </message>
    <message>
        <source>Blood leucine %1</source>
        <extracomment>The chart&apos;s legend; %1 where the samples stand (&quot;above the target range&quot;).</extracomment>
        <translation>Leucinémie %1</translation>
    </message>
    <message>
        <source>Nothing logged</source>
        <translation>Rien de noté</translation>
    </message>
    <message>
        <source>Leucine %1 mg, no allowance set</source>
        <translation>Leucine %1 mg, aucune tolérance fixée</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg over the allowance</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg eaten above it.</extracomment>
        <translation>Leucine %1 sur %2 mg, %3 mg au-dessus de la tolérance</translation>
    </message>
    <message>
        <source>Leucine %1 of %2 mg, %3 mg left</source>
        <extracomment>%1 mg of leucine eaten, %2 the day&apos;s allowance, %3 the mg left.</extracomment>
        <translation>Leucine %1 sur %2 mg, %3 mg restants</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entry</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 the number of diary entries (1).</extracomment>
        <translation>Protéines %1 g, parts %2, %3 entrée</translation>
    </message>
    <message>
        <source>Protein %1 g, exchanges %2, %3 entries</source>
        <extracomment>%1 grams of protein, %2 leucine exchanges, %3 diary entries.</extracomment>
        <translation>Protéines %1 g, parts %2, %3 entrées</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Isoleucine</translation>
    </message>
    <message>
        <source>Valine</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Valine</translation>
    </message>
</context>
<context>
    <name>history_chart::Chart</name>
    <message>
        <source>Leucine (mg)</source>
        <extracomment>The chart&apos;s left axis title: leucine eaten per day, in milligrams.</extracomment>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg)</translation>
    </message>
    <message>
        <source>Allowance (mg)</source>
        <extracomment>The chart&apos;s legend: the line of the day&apos;s leucine allowance.</extracomment>
        <translation>Tolérance (mg)</translation>
    </message>
    <message>
        <source>Leucine eaten (mg)</source>
        <extracomment>The chart&apos;s legend: the bars of leucine eaten within the allowance.</extracomment>
        <translation>Leucine consommée (mg)</translation>
    </message>
    <message>
        <source>Over the allowance (mg)</source>
        <extracomment>The chart&apos;s legend: the striped part of a bar above the day&apos;s allowance.</extracomment>
        <translation>Au-delà de la tolérance (mg)</translation>
    </message>
    <message>
        <source>Blood leucine (%1)</source>
        <extracomment>The chart&apos;s right axis title; %1 the unit of the levels (&quot;µmol/L&quot;).</extracomment>
        <translation>Leucinémie (%1)</translation>
    </message>
    <message>
        <source>Target range (%1)</source>
        <extracomment>The chart&apos;s legend: the band of the blood leucine target range; %1 its unit.</extracomment>
        <translation>Fourchette cible (%1)</translation>
    </message>
</context>
<context>
    <name>legal_text</name>
    <message>
        <source>The Brevanto developers, December 2026</source>
        <extracomment>Who wrote the program and when, the first line of the Legal and About text.</extracomment>
        <translation>Les développeurs de Brevanto, décembre 2026</translation>
    </message>
    <message>
        <source>Brevanto was written for people living with MSUD (maple syrup urine disease) to work out their leucine intake. Its calculations follow the article “The lowdown on leucine: grams, milligrams and exchanges” from the newsletter of the MSUD Family Support Group:
https://www.msud-support.org/</source>
        <extracomment>Keep the article&apos;s English title in quotes, and the address as it is.</extracomment>
        <translatorcomment>Term: &apos;leucinose (maladie du sirop d&apos;érable)&apos; for MSUD, the French medical names; the abbreviation MSUD is kept because French centres and the support group use it too. The article&apos;s English title is kept.</translatorcomment>
        <translation>Brevanto a été écrit pour les personnes atteintes de leucinose (maladie du sirop d&apos;érable, MSUD) afin de calculer leurs apports en leucine. Ses calculs suivent l&apos;article «&#xa0;The lowdown on leucine: grams, milligrams and exchanges&#xa0;» de la lettre d&apos;information du MSUD Family Support Group&#xa0;:
https://www.msud-support.org/</translation>
    </message>
    <message>
        <source>Talk to your doctor before you use this product. Let your physician judge whether this software meets your own needs. You use it at your own risk.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Parlez-en à votre médecin avant d&apos;utiliser ce produit. Laissez votre médecin juger si ce logiciel répond à vos propres besoins. Vous l&apos;utilisez à vos propres risques.</translation>
    </message>
    <message>
        <source>Liability Disclaimer And User Agreement</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Exclusion de responsabilité et conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Généralités</translation>
    </message>
    <message>
        <source>Brevanto is offered to you free of charge on the condition that you accept the terms, conditions and notices in this text without modification. By using the software you accept them.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translatorcomment>The sentence saying that only the English text is binding is added here once, at the end of the main paragraph of the terms.</translatorcomment>
        <translation>Brevanto vous est proposé gratuitement, à condition que vous acceptiez sans modification les conditions et avis de ce texte. En utilisant le logiciel, vous les acceptez. Seul le texte anglais de ces conditions fait foi&#xa0;; la présente traduction est fournie pour votre commodité.</translation>
    </message>
    <message>
        <source>Disclaimer Of Liability And Reliability</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Exclusion de responsabilité et de garantie de fiabilité</translation>
    </message>
    <message>
        <source>Although every effort has been made to get it right, errors may occur. The Brevanto developers take no responsibility for typographical errors or for the accuracy of the calculations and information, and give no warranty as to their quality, content, completeness, suitability, adequacy, sequence or accuracy.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Bien que tout ait été fait pour qu&apos;il soit exact, des erreurs peuvent se produire. Les développeurs de Brevanto déclinent toute responsabilité pour les erreurs typographiques ou pour l&apos;exactitude des calculs et des informations, et ne donnent aucune garantie quant à leur qualité, leur contenu, leur exhaustivité, leur adéquation, leur pertinence, leur ordre ou leur exactitude.</translation>
    </message>
    <message>
        <source>The information is offered as it stands, without warranties of any kind, and with no promise that the software is free of errors.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Les informations sont fournies en l&apos;état, sans garantie d&apos;aucune sorte, et sans promesse que le logiciel soit exempt d&apos;erreurs.</translation>
    </message>
    <message>
        <source>Information reported as inaccurate or misleading will, within reason, be corrected or removed. Please send such reports to the Brevanto developers through the project’s issue tracker.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Les informations signalées comme inexactes ou trompeuses seront, dans une mesure raisonnable, corrigées ou retirées. Veuillez envoyer ces signalements aux développeurs de Brevanto via le gestionnaire de tickets du projet.</translation>
    </message>
    <message>
        <source>Disclaimer Of Damages</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Exclusion de responsabilité pour les dommages</translation>
    </message>
    <message>
        <source>You bear all risks of using this software, including damage to your computer, software or data by viruses or malfunction. The Brevanto developers are not liable for any direct, indirect, punitive, special, incidental or consequential damages arising from the use, misuse or inability to use the software or its information, on any legal ground, nor for any loss or injury caused by actions, omissions or circumstances beyond their control.</source>
        <extracomment>Legal text. Translate the whole paragraph, then add one sentence saying that only the English text of these terms is binding and the translation is for convenience.</extracomment>
        <translation>Vous assumez tous les risques liés à l&apos;utilisation de ce logiciel, y compris les dommages causés à votre ordinateur, à vos logiciels ou à vos données par des virus ou un dysfonctionnement. Les développeurs de Brevanto ne sont responsables d&apos;aucun dommage direct, indirect, punitif, spécial, accessoire ou consécutif découlant de l&apos;utilisation, de la mauvaise utilisation ou de l&apos;impossibilité d&apos;utiliser le logiciel ou ses informations, sur quelque fondement juridique que ce soit, ni d&apos;aucune perte ou blessure causée par des actes, des omissions ou des circonstances indépendants de leur volonté.</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <extracomment>Heading in the legal text of the Legal and About window.</extracomment>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Application icon drawn by the Brevanto developers.
The drawing ships with the program under resources/icons/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Icône de l&apos;application dessinée par les développeurs de Brevanto.
Le dessin est livré avec le programme dans resources/icons/.</translation>
    </message>
    <message>
        <source>Toolbar icons drawn by the Brevanto developers.
The drawings ship with the program under resources/icons/toolbar/.</source>
        <extracomment>Keep the folder names as they are.</extracomment>
        <translation>Icônes de la barre d&apos;outils dessinées par les développeurs de Brevanto.
Les dessins sont livrés avec le programme dans resources/icons/toolbar/.</translation>
    </message>
</context>
<context>
    <name>mainWin</name>
    <message>
        <source>Saved foods</source>
        <translation>Aliments enregistrés</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Button of 115 by 35 pixels: at most about 14 characters.</extracomment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Add As Food</source>
        <extracomment>Button of 115 by 35 pixels that saves the calculation as a food: at most about 14 characters.</extracomment>
        <translation>Ajouter aliment</translation>
    </message>
    <message>
        <source>Add a food in the meal database. I recommend only calculating actual amounts that you will eat for that product not the total servings listed the product.</source>
        <translation>Ajouter un aliment à la base des repas. Je recommande de ne calculer que les quantités réellement consommées de ce produit, et non le total des portions indiquées sur le produit.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Frame title over the protein and servings fields, 278 pixels wide: at most about 35 characters.</extracomment>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>Protein(g) per Serving:</source>
        <extracomment>Caption left of the protein field; about 145 pixels before the field starts: at most about 22 characters. (g) is grams.</extracomment>
        <translation>Protéines (g)/portion&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the protein in grams from the product’s nutritional labeling. This is typically the amount per serving so if the product has 3 servings and list 2 grams or protein the total for all three would be 6 grams of protein.</source>
        <translation>Saisissez les protéines en grammes indiquées sur l&apos;étiquette nutritionnelle du produit. C&apos;est en général la quantité par portion&#xa0;: si le produit contient 3 portions et indique 2 grammes de protéines, le total pour les trois est de 6 grammes de protéines.</translation>
    </message>
    <message>
        <source>Enter the servings from the product’s nutritional labeling or the amount you plan to consume.</source>
        <translation>Saisissez le nombre de portions indiqué sur l&apos;étiquette nutritionnelle du produit ou la quantité que vous prévoyez de consommer.</translation>
    </message>
    <message>
        <source>Enter Serving Amount:</source>
        <extracomment>Caption left of the servings field, 139 pixels wide: at most about 21 characters.</extracomment>
        <translation>Nombre de portions&#xa0;:</translation>
    </message>
    <message>
        <source>Recommended Mg Leucine Per Day</source>
        <extracomment>Frame title over the remaining allowance, 278 pixels wide: at most about 38 characters. Mg is milligrams.</extracomment>
        <translation>Tolérance en leucine (mg/jour)</translation>
    </message>
    <message>
        <source>Leucine Remaining:</source>
        <extracomment>Caption left of the field with the leucine left of the day&apos;s allowance, 135 pixels wide: at most about 20 characters.</extracomment>
        <translation>Leucine restante&#xa0;:</translation>
    </message>
    <message>
        <source>Meal Total Protein(g):</source>
        <extracomment>Caption of the ticked foods&apos; protein total: at most about 22 characters. (g) is grams.</extracomment>
        <translation>Protéines repas (g)&#xa0;:</translation>
    </message>
    <message>
        <source>Meal Total Leucine(mg):</source>
        <extracomment>Caption of the ticked foods&apos; leucine total: at most about 22 characters. (mg) is milligrams.</extracomment>
        <translation>Leucine repas (mg)&#xa0;:</translation>
    </message>
    <message>
        <source>Total Exchange:</source>
        <extracomment>Caption of the ticked foods&apos; total of leucine exchanges (30 mg of leucine each): at most about 22 characters.</extracomment>
        <translation>Total des parts&#xa0;:</translation>
    </message>
</context>
<context>
    <name>meals</name>
    <message>
        <source>Dinner</source>
        <translatorcomment>The evening meal (in France &apos;déjeuner&apos; is lunch and &apos;dîner&apos; dinner).</translatorcomment>
        <translation>Dîner</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Brunch</source>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Brunch</translation>
    </message>
    <message>
        <source>Breakfast</source>
        <translation>Petit-déjeuner</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Collation</translation>
    </message>
    <message>
        <source>Desert</source>
        <extracomment>The sweet course after a meal, dessert; the program has always spelled it &quot;Desert&quot;.</extracomment>
        <translatorcomment>Dessert (the program&apos;s old English spelling is &apos;Desert&apos;).</translatorcomment>
        <translation>Dessert</translation>
    </message>
    <message>
        <source>Beverage</source>
        <translation>Boisson</translation>
    </message>
    <message>
        <source>Sel.</source>
        <extracomment>Heading of the tick column of the food list (&quot;Selected&quot;); 40 pixels: about 4 characters.</extracomment>
        <translation>Sél.</translation>
    </message>
    <message>
        <source>Food</source>
        <extracomment>Heading of the food name column of the food list.</extracomment>
        <translation>Aliment</translation>
    </message>
    <message>
        <source>Ctg</source>
        <extracomment>Heading of the meal category column (&quot;Category&quot;); 110 pixels: about 12 characters.</extracomment>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Srv.</source>
        <extracomment>Heading of the servings column; 50 pixels: about 5 characters.</extracomment>
        <translation>Port.</translation>
    </message>
    <message>
        <source>Leu.</source>
        <extracomment>Heading of the leucine (mg) column; 50 pixels: about 5 characters.</extracomment>
        <translatorcomment>Same abbreviation in French (leucine).</translatorcomment>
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
        <translation>Parts</translation>
    </message>
</context>
<context>
    <name>meals::FoodListView</name>
    <message>
        <source>Delete</source>
        <extracomment>The one item of the menu a right click on a food opens.</extracomment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>private_files</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>That is the data file itself.</source>
        <translation>C&apos;est le fichier de données lui-même.</translation>
    </message>
    <message>
        <source>That is the data file&apos;s journal.</source>
        <extracomment>The journal is SQLite&apos;s file beside the data file that makes a save all-or-nothing.</extracomment>
        <translation>C&apos;est le journal du fichier de données.</translation>
    </message>
</context>
<context>
    <name>recipe_card</name>
    <message>
        <source>%1 not known</source>
        <extracomment>A figure that no ingredient has; %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;.</extracomment>
        <translation>%1&#xa0;: valeur inconnue</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A figure line: %1 is &quot;Protein&quot;, &quot;Isoleucine&quot; or &quot;Valine&quot;, %2 the figure, %3 its unit (&quot;g&quot; or &quot;mg&quot;).</extracomment>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 in %2 of %3 ingredients</source>
        <extracomment>%1 is a figure line (&quot;Protein 4.2 g&quot;), %2 how many ingredients have the figure, %3 all of them.</extracomment>
        <translation>%1 dans %2 ingrédients sur %3</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Leucine %1 mg, %2 exchanges</source>
        <extracomment>%1 is leucine in mg, %2 leucine exchanges (30 mg of leucine each).</extracomment>
        <translation>Leucine %1 mg, parts %2</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Protéines</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <extracomment>The amino acid.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Isoleucine</translation>
    </message>
    <message>
        <source>Valine</source>
        <extracomment>The amino acid.</extracomment>
        <translatorcomment>Same word in French.</translatorcomment>
        <translation>Valine</translation>
    </message>
    <message>
        <source>Makes 1 portion</source>
        <translation>Pour 1 portion</translation>
    </message>
    <message>
        <source>Makes %1 portions</source>
        <translation>Pour %1 portions</translation>
    </message>
    <message>
        <source>Printed by Brevanto on %1</source>
        <extracomment>%1 is the date the card was printed, written in full.</extracomment>
        <translation>Imprimé par Brevanto le %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>No ingredients yet.</source>
        <translation>Pas encore d&apos;ingrédients.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrédient</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Isoleucine (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Valine (mg)</translation>
    </message>
    <message>
        <source>Whole recipe</source>
        <translation>Recette entière</translation>
    </message>
    <message>
        <source>One portion</source>
        <translation>Une portion</translation>
    </message>
    <message>
        <source>The recipe card was written to %1.</source>
        <extracomment>%1 is the card&apos;s file as a full path.</extracomment>
        <translation>La fiche recette a été écrite dans %1.</translation>
    </message>
    <message>
        <source>The recipe card could not be written to %1. Error: %2</source>
        <extracomment>%1 is the file as a full path, %2 the system&apos;s reason.</extracomment>
        <translation>La fiche recette n&apos;a pas pu être écrite dans %1. Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The recipe card could not be made: its page could not be painted.</source>
        <translation>La fiche recette n&apos;a pas pu être créée&#xa0;: sa page n&apos;a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file itself.</source>
        <translation>La fiche recette n&apos;a pas pu être écrite&#xa0;: choisissez un autre fichier que le fichier de données lui-même.</translation>
    </message>
    <message>
        <source>The recipe card could not be written: choose a file other than the data file&apos;s journal.</source>
        <translation>La fiche recette n&apos;a pas pu être écrite&#xa0;: choisissez un autre fichier que le journal du fichier de données.</translation>
    </message>
</context>
<context>
    <name>recipes</name>
    <message>
        <source>%1 serving</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number, always 1 here.</extracomment>
        <translation>%1 portion</translation>
    </message>
    <message>
        <source>%1 servings</source>
        <extracomment>An ingredient&apos;s amount of a saved food; %1 is the number of servings.</extracomment>
        <translation>%1 portions</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>An ingredient&apos;s amount: %1 is how many, %2 the household measure (&quot;medium (118 g)&quot;).</extracomment>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <extracomment>The name a copy of a recipe is given; %1 is the recipe&apos;s name.</extracomment>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>New recipe</source>
        <extracomment>The name a new recipe is given until the user types its own (&quot;New recipe 2&quot; when taken).</extracomment>
        <translation>Nouvelle recette</translation>
    </message>
    <message>
        <source>Type a name for the recipe.</source>
        <translation>Tapez un nom pour la recette.</translation>
    </message>
    <message>
        <source>Another recipe is already named “%1”. Choose another name.</source>
        <extracomment>%1 is the name the user typed for the recipe.</extracomment>
        <translation>Une autre recette s&apos;appelle déjà «&#xa0;%1&#xa0;». Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>A recipe makes at least some of a portion: type a number above 0, for example 12.</source>
        <translation>Une recette donne au moins une fraction de portion&#xa0;: tapez un nombre supérieur à 0, par exemple 12.</translation>
    </message>
    <message>
        <source>The amount must be a number above 0, for example 2 or 0.5.</source>
        <translation>La quantité doit être un nombre supérieur à 0, par exemple 2 ou 0,5.</translation>
    </message>
    <message>
        <source>Type the ingredient&apos;s name.</source>
        <translation>Tapez le nom de l&apos;ingrédient.</translation>
    </message>
    <message>
        <source>Type the leucine in mg as a number, 0 or more, for example 120. Nothing was saved.</source>
        <translation>Tapez la leucine en mg sous forme de nombre, 0 ou plus, par exemple 120. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The protein in g must be a number, 0 or more, or left empty.</source>
        <translation>Les protéines en g doivent être un nombre, 0 ou plus, ou rester vides.</translation>
    </message>
    <message>
        <source>The isoleucine in mg must be a number, 0 or more, or left empty.</source>
        <translation>L&apos;isoleucine en mg doit être un nombre, 0 ou plus, ou rester vide.</translation>
    </message>
    <message>
        <source>The valine in mg must be a number, 0 or more, or left empty.</source>
        <translation>La valine en mg doit être un nombre, 0 ou plus, ou rester vide.</translation>
    </message>
    <message>
        <source>The figures are too large to save.</source>
        <translation>Les valeurs sont trop grandes pour être enregistrées.</translation>
    </message>
    <message>
        <source>The saved food “%1” has no usable servings or leucine, so it cannot be added. Check it in the food list.</source>
        <extracomment>%1 is the saved food&apos;s name.</extracomment>
        <translation>L&apos;aliment enregistré «&#xa0;%1&#xa0;» n&apos;a pas de portions ou de leucine utilisables&#xa0;; il ne peut donc pas être ajouté. Vérifiez-le dans la liste des aliments.</translation>
    </message>
    <message>
        <source>That food is no longer in the food list. Nothing was added.</source>
        <translation>Cet aliment n&apos;est plus dans la liste des aliments. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Add the recipe&apos;s ingredients first: it has none yet.</source>
        <translation>Ajoutez d&apos;abord les ingrédients de la recette&#xa0;: elle n&apos;en a encore aucun.</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient: change its figures instead of its amount.</source>
        <translation>Les valeurs tapées sont celles de l&apos;ingrédient entier&#xa0;: modifiez ses valeurs plutôt que sa quantité.</translation>
    </message>
</context>
<context>
    <name>recipes::IngredientModel</name>
    <message>
        <source>as typed</source>
        <extracomment>The amount of an ingredient whose figures were typed for the whole of it.</extracomment>
        <translation>valeurs tapées</translation>
    </message>
    <message>
        <source>Typed figures are those of the whole ingredient.</source>
        <translation>Les valeurs tapées sont celles de l&apos;ingrédient entier.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrédient</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Leucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Leucine (mg)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Protéines (g)</translation>
    </message>
    <message>
        <source>Isoleucine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Isoleucine (mg)</translation>
    </message>
    <message>
        <source>Valine (mg)</source>
        <translatorcomment>Same words in French.</translatorcomment>
        <translation>Valine (mg)</translation>
    </message>
</context>
<context>
    <name>report_window</name>
    <message>
        <source>Page %1</source>
        <extracomment>The page number at the foot of a printed page.</extracomment>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Leucine per day</source>
        <extracomment>A heading of the report, above the chart.</extracomment>
        <translation>Leucine par jour</translation>
    </message>
    <message>
        <source>Daily totals against the allowance</source>
        <extracomment>A heading of the report, above the table of daily totals.</extracomment>
        <translation>Totaux quotidiens par rapport à la tolérance</translation>
    </message>
    <message>
        <source>Blood levels</source>
        <extracomment>A heading of the report, above the blood samples.</extracomment>
        <translation>Taux sanguins</translation>
    </message>
</context>
<context>
    <name>report_window::ReportDialog</name>
    <message>
        <source>Clinic Report</source>
        <extracomment>The title of the dialog that saves the clinic report as a PDF file.</extracomment>
        <translation>Rapport pour la clinique</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The title of the dialog that prints the clinic report.</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>The file dialog&apos;s filter.</extracomment>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>save_food</name>
    <message>
        <source>You must provide a food name and calculation to save a record.</source>
        <translation>Vous devez fournir un nom d&apos;aliment et un calcul pour enregistrer un aliment.</translation>
    </message>
    <message>
        <source>The servings or protein changed after the last calculation. Press Calculate again before saving the food.</source>
        <extracomment>&quot;Calculate&quot; is the calculator&apos;s button.</extracomment>
        <translation>Les portions ou les protéines ont changé depuis le dernier calcul. Cliquez à nouveau sur Calculer avant d&apos;enregistrer l&apos;aliment.</translation>
    </message>
</context>
<context>
    <name>save_options</name>
    <message>
        <source>Please enter a value 0 to 10000</source>
        <translation>Veuillez entrer une valeur de 0 à 10000</translation>
    </message>
</context>
</TS>
