<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Affiche les informations de version et quitte.</translation>
    </message>
    <message>
        <source>Picks one color from the screen without the main window and prints it: click or press Return to take the color under the pointer, arrow keys move the pointer by a pixel (Shift: ten), Escape or a right click cancels. Exits 0 after a pick, 1 when cancelled, 3 when no pick is possible.</source>
        <translation>Prélève une couleur à l’écran sans la fenêtre principale et l’affiche&#xa0;: un clic ou la touche Entrée prend la couleur sous le pointeur, les touches fléchées déplacent le pointeur d’un pixel (avec Maj&#xa0;: de dix), Échap ou un clic droit annule. Code de sortie&#xa0;: 0 après un prélèvement, 1 après une annulation, 3 si aucun prélèvement n’est possible.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (default hex).</source>
        <translation>Format dans lequel --pick affiche la couleur&#xa0;: %1 (hex par défaut).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>--pick takes no file.</source>
        <translation>--pick n’accepte pas de fichier.</translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector
Picks the exact color of any pixel on the screen and keeps a color history.</source>
        <translation>Tinqua - Sélecteur de couleur de pixel
Prélève la couleur exacte de n’importe quel pixel de l’écran et tient un historique des couleurs.</translation>
    </message>
    <message>
        <source>A color history file (*.tqc) to import at start-up. The whole command line, double quotes removed, is its name; put -- before a name that begins with a dash.</source>
        <translation>Un fichier d’historique de couleurs (*.tqc) à importer au démarrage. La ligne de commande entière, sans les guillemets doubles, est son nom&#xa0;; placez -- devant un nom qui commence par un tiret.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Utilisation&#xa0;: %1 [options] [fichier]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is used with --pick only.</source>
        <translation>%1 ne s’utilise qu’avec --pick.</translation>
    </message>
    <message>
        <source>With --pick: also puts the color on the clipboard, where it stays after the program ends, and names it in a desktop notification.</source>
        <translation>Avec --pick&#xa0;: met aussi la couleur dans le presse-papiers, où elle reste après la fin du programme, et l’indique dans une notification du bureau.</translation>
    </message>
    <message>
        <source>--serve-clipboard takes only a color as --pick prints it.</source>
        <translation>--serve-clipboard n’accepte qu’une couleur telle que --pick l’affiche.</translation>
    </message>
    <message>
        <source>decimal is the Windows COLORREF value, blue x 65536 + green x 256 + red (5649426 for #123456); rgb-int is red x 65536 + green x 256 + blue (1193046).</source>
        <translation>decimal est la valeur COLORREF de Windows, bleu x 65536 + vert x 256 + rouge (5649426 pour #123456) ; rgb-int est rouge x 65536 + vert x 256 + bleu (1193046).</translation>
    </message>
    <message>
        <source>template:TEXT prints TEXT with each field in braces replaced, such as &apos;template:#{hex}&apos; or &apos;template:{r}, {g}, {b}&apos;; &apos;{l:.1f}&apos; gives one decimal; {{ and }} are braces. The fields: %1.</source>
        <translation>template:TEXTE affiche TEXTE en remplaçant chaque champ entre accolades, par exemple « template:#{hex} » ou « template:{r}, {g}, {b} » ; « {l:.1f} » donne une décimale ; {{ et }} sont des accolades. Les champs : %1.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2, or template:TEXT.</source>
        <translation>Format « %1 » inconnu ; les formats sont %2, ou template:TEXTE.</translation>
    </message>
    <message>
        <source>--copy takes a named format, not a template.</source>
        <translation>--copy prend un format nommé, pas un modèle.</translation>
    </message>
    <message>
        <source>warning: unknown template fields, kept as written: %1</source>
        <translation>avertissement : champs de modèle inconnus, laissés tels quels : %1</translation>
    </message>
</context>
<context>
    <name>HistoryFileDialog</name>
    <message>
        <source>Select a file: </source>
        <translation>Sélectionner un fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Color History Files</source>
        <translation>Fichiers d’historique de couleurs</translation>
    </message>
    <message>
        <source>GIMP Palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>SCSS Variables</source>
        <translation>Variables SCSS</translation>
    </message>
    <message>
        <source>Tailwind Theme (JavaScript)</source>
        <translation>Thème Tailwind (JavaScript)</translation>
    </message>
    <message>
        <source>Tailwind 4 Theme (CSS)</source>
        <translation>Thème Tailwind 4 (CSS)</translation>
    </message>
    <message>
        <source>JSON Color List</source>
        <translation>Liste de couleurs JSON</translation>
    </message>
    <message>
        <source>Hex Color List</source>
        <translation>Liste de couleurs hexadécimales</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <source>Add to history</source>
        <translation>Ajouter à l’historique</translation>
    </message>
    <message>
        <source>Right-click for Options / Double-click to set color</source>
        <translation>Clic droit pour les options / Double-clic pour utiliser la couleur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>K</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>K:</source>
        <translation>K:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>S:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>Active Sync</source>
        <translation>Suivi en direct</translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation>Changer d’outil de prélèvement</translation>
    </message>
    <message>
        <source>Drag the bullseye to pick color</source>
        <translation>Faites glisser la cible pour prélever une couleur</translation>
    </message>
    <message>
        <source>Drag target icon over desired color</source>
        <translation>Glissez la cible sur la couleur</translation>
    </message>
    <message>
        <source>Only web colors</source>
        <translation>Couleurs web sûres</translation>
    </message>
    <message>
        <source>Hex:  #</source>
        <translation>Hex:  #</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Display Color Scheme</source>
        <translation>Afficher le schéma de couleurs</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  Color Scheme</source>
        <translation>  Schéma de couleurs</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>Couleur sélectionnée</translation>
    </message>
    <message>
        <source>Inverted Color</source>
        <translation>Couleur inversée</translation>
    </message>
    <message>
        <source>Long:</source>
        <translation>Entier&#xa0;:</translation>
    </message>
    <message>
        <source>PopupMenu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Importer l’historique</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Utiliser la couleur</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Supprimer la couleur</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Launch Remote Color Scheme</source>
        <translation>Ouvrir le schéma de couleurs dans une fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Copy As...</source>
        <translation>Copier comme...</translation>
    </message>
    <message>
        <source>Standard Hex Format (#RRGGBB)</source>
        <translation>Format hexadécimal standard (#RRGGBB)</translation>
    </message>
    <message>
        <source>Inverted Hex Format (BBGGRR)</source>
        <translation>Format hexadécimal inversé (BBGGRR)</translation>
    </message>
    <message>
        <source>RGB (#, #, #)</source>
        <translation>RVB (#, #, #)</translation>
    </message>
    <message>
        <source>Long Value (#)</source>
        <translation>Valeur entière (#)</translation>
    </message>
    <message>
        <source>Save History on Exit</source>
        <translation>Enregistrer l’historique en quittant</translation>
    </message>
    <message>
        <source>B:</source>
        <comment>RGB: blue</comment>
        <translation>B:</translation>
    </message>
    <message>
        <source>B:</source>
        <comment>HSB: brightness</comment>
        <translation>L:</translation>
    </message>
</context>
<context>
    <name>PaletteTransfer</name>
    <message>
        <source>The colors could not be saved to &quot;%1&quot;.</source>
        <translation>Les couleurs n’ont pas pu être enregistrées dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, too large for a palette.</source>
        <translation>le fichier dépasse %1 Mo, trop grand pour une palette.</translation>
    </message>
    <message>
        <source>it is not an Adobe Swatch Exchange file of version 1.</source>
        <translation>ce n’est pas un fichier Adobe Swatch Exchange de version 1.</translation>
    </message>
    <message>
        <source>it is not a GIMP palette: its first line is not &quot;GIMP Palette&quot;.</source>
        <translation>ce n’est pas une palette GIMP&#xa0;: sa première ligne n’est pas «&#xa0;GIMP Palette&#xa0;».</translation>
    </message>
    <message>
        <source>line %1 holds no color.</source>
        <translation>la ligne %1 ne contient pas de couleur.</translation>
    </message>
    <message>
        <source>line %1 holds a value outside 0 to 255.</source>
        <translation>la ligne %1 contient une valeur hors de 0 à 255.</translation>
    </message>
    <message>
        <source>the file ends inside block %1; it is incomplete.</source>
        <translation>le fichier se termine dans le bloc %1&#xa0;; il est incomplet.</translation>
    </message>
    <message>
        <source>block %1 is damaged.</source>
        <translation>le bloc %1 est endommagé.</translation>
    </message>
    <message>
        <source>it is not a JSON list of colors (at byte %1).</source>
        <translation>ce n’est pas une liste JSON de couleurs (à l’octet %1).</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; or &quot;rgb&quot; color.</source>
        <translation>l’entrée %1 n’a pas de couleur «&#xa0;hex&#xa0;» ou «&#xa0;rgb&#xa0;».</translation>
    </message>
    <message>
        <source>it holds no colors.</source>
        <translation>il ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2 The color history is unchanged.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être importé&#xa0;: %2 L’historique des couleurs reste inchangé.</translation>
    </message>
    <message>
        <source>Colors read from &quot;%1&quot;: %2. Kept in the history: %3.</source>
        <translation>Couleurs lues dans «&#xa0;%1&#xa0;»&#xa0;: %2. Conservées dans l’historique&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Skipped (Lab or another color model): %1.</source>
        <translation>Ignorées (Lab ou un autre modèle de couleur)&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>No display to pick from (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Aucun affichage où prélever une couleur (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
    <message>
        <source>Color copied</source>
        <translation>Couleur copiée</translation>
    </message>
    <message>
        <source>%1 is on the clipboard</source>
        <translation>%1 est dans le presse-papiers</translation>
    </message>
    <message>
        <source>Color picked</source>
        <translation>Couleur prélevée</translation>
    </message>
</context>
<context>
    <name>tinqua::AccessibleNames</name>
    <message>
        <source>Selected color</source>
        <translation>Couleur sélectionnée</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus foncée</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Plus claire</translation>
    </message>
    <message>
        <source>Much darker</source>
        <translation>Beaucoup plus foncée</translation>
    </message>
    <message>
        <source>Darker inverted</source>
        <translation>Plus foncée inversée</translation>
    </message>
    <message>
        <source>Much lighter inverted</source>
        <translation>Beaucoup plus claire inversée</translation>
    </message>
    <message>
        <source>Lighter inverted</source>
        <translation>Plus claire inversée</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>Selected color %1</source>
        <translation>Couleur sélectionnée %1</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Couleur hexadécimale</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Valeur de la couleur</translation>
    </message>
    <message>
        <source>Hue mode</source>
        <translation>Mode teinte</translation>
    </message>
    <message>
        <source>Saturation mode</source>
        <translation>Mode saturation</translation>
    </message>
    <message>
        <source>Brightness mode</source>
        <translation>Mode luminosité</translation>
    </message>
    <message>
        <source>Add to history</source>
        <translation>Ajouter à l’historique</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Historique des couleurs</translation>
    </message>
    <message>
        <source>Open a color scheme window</source>
        <translation>Ouvrir une fenêtre de schéma de couleurs</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation>Changer d’outil de prélèvement</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Prélever une couleur à l’écran</translation>
    </message>
    <message>
        <source>Drag it over a color, or press Space to pick the color under the pointer; the arrow keys move the pointer</source>
        <translation>Faites glisser l’outil sur une couleur, ou appuyez sur Espace pour prélever la couleur sous le pointeur&#xa0;; les touches fléchées déplacent le pointeur</translation>
    </message>
    <message>
        <source>Copy hex color</source>
        <translation>Copier la couleur hexadécimale</translation>
    </message>
</context>
<context>
    <name>tinqua::ColorBoxes</name>
    <message>
        <source>Enter an Integer between 0 and 255.</source>
        <translation>Saisissez un nombre entier entre 0 et 255.</translation>
    </message>
    <message>
        <source>Enter a value between 0 and 255</source>
        <translation>Saisissez une valeur entre 0 et 255</translation>
    </message>
</context>
<context>
    <name>tinqua::KeyboardCommands</name>
    <message>
        <source>- Right click on the history window for a context menu</source>
        <translation>- Un clic droit sur l’historique ouvre un menu contextuel</translation>
    </message>
    <message>
        <source>- Hold the CTRL key when selecting a color to copy the HEX value to the clipboard</source>
        <translation>- Maintenez la touche CTRL en choisissant une couleur pour copier sa valeur HEX dans le presse-papiers</translation>
    </message>
    <message>
        <source>- Double click a color in the history to set the color</source>
        <translation>- Double-cliquez sur une couleur de l’historique pour l’utiliser</translation>
    </message>
    <message>
        <source>- Double click a color in the color scheme to set the color</source>
        <translation>- Double-cliquez sur une couleur du schéma de couleurs pour l’utiliser</translation>
    </message>
</context>
<context>
    <name>tinqua::SwatchContrastTip</name>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>insuffisant</translation>
    </message>
    <message>
        <source>%1 on white (%2) / %3 on black (%4)</source>
        <translation>%1 sur blanc (%2) / %3 sur noir (%4)</translation>
    </message>
    <message>
        <source>close to %1</source>
        <translation>proche de %1</translation>
    </message>
</context>
<context>
    <name>tinqua::contrast::ContrastSample</name>
    <message>
        <source>Text sample</source>
        <translation>Échantillon de texte</translation>
    </message>
    <message>
        <source>Normal text: the quick brown fox</source>
        <translation>Texte normal : portez ce vieux whisky au juge blond</translation>
    </message>
    <message>
        <source>Large text</source>
        <translation>Grand texte</translation>
    </message>
</context>
<context>
    <name>tinqua::contrast::frmContrast</name>
    <message>
        <source>Normal text, AA (4.5 to 1)</source>
        <translation>Texte normal, AA (4,5 pour 1)</translation>
    </message>
    <message>
        <source>Normal text, AAA (7 to 1)</source>
        <translation>Texte normal, AAA (7 pour 1)</translation>
    </message>
    <message>
        <source>Large text, AA (3 to 1)</source>
        <translation>Grand texte, AA (3 pour 1)</translation>
    </message>
    <message>
        <source>Large text, AAA (4.5 to 1)</source>
        <translation>Grand texte, AAA (4,5 pour 1)</translation>
    </message>
    <message>
        <source>User interface components (3 to 1)</source>
        <translation>Composants d&apos;interface (3 pour 1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Prélever...</translation>
    </message>
    <message>
        <source>Pick the foreground from the screen</source>
        <translation>Prélever le premier plan à l&apos;écran</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Prélever l&apos;arrière-plan à l&apos;écran</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Inverser premier plan et arrière-plan</translation>
    </message>
    <message>
        <source>Make Selected Color</source>
        <translation>Choisir comme couleur</translation>
    </message>
    <message>
        <source>Make the nearest passing color the selected color</source>
        <translation>Choisir la couleur conforme la plus proche</translation>
    </message>
    <message>
        <source>&amp;Simulate:</source>
        <translation>&amp;Simuler :</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>&amp;Gravité :</translation>
    </message>
    <message>
        <source>fails AA for normal text</source>
        <translation>échoue AA pour le texte normal</translation>
    </message>
    <message>
        <source>passes AAA for normal text</source>
        <translation>réussit AAA pour le texte normal</translation>
    </message>
    <message>
        <source>passes AA for normal text</source>
        <translation>réussit AA pour le texte normal</translation>
    </message>
    <message>
        <source>%1 to 1, %2</source>
        <translation>%1 pour 1, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>%1: %2, close to %3</source>
        <translation>%1 : %2, proche de %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>réussit</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>échoue</translation>
    </message>
    <message>
        <source>APCA lightness contrast (draft method): Lc %1</source>
        <translation>Contraste de luminosité APCA (projet) : Lc %1</translation>
    </message>
    <message>
        <source>The foreground passes AA for normal text as it is.</source>
        <translation>Le premier plan réussit déjà AA pour le texte normal.</translation>
    </message>
    <message>
        <source>Nearest color that passes AA for normal text: %1 (%2 to 1)</source>
        <translation>Couleur la plus proche qui réussit AA pour le texte normal : %1 (%2 pour 1)</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> – %1</translation>
    </message>
    <message>
        <source>Drag the foreground from the screen</source>
        <translation>Glisser le premier plan depuis l’écran</translation>
    </message>
    <message>
        <source>Drag this target anywhere on the screen: the foreground follows the pixel under it. Escape gives the color back.</source>
        <translation>Faites glisser cette cible n’importe où sur l’écran&#xa0;: le premier plan suit le pixel qui se trouve dessous. Échap rend la couleur d’avant.</translation>
    </message>
    <message>
        <source>Drag the background from the screen</source>
        <translation>Glisser l’arrière-plan depuis l’écran</translation>
    </message>
    <message>
        <source>Drag this target anywhere on the screen: the background follows the pixel under it. Escape gives the color back.</source>
        <translation>Faites glisser cette cible n’importe où sur l’écran&#xa0;: l’arrière-plan suit le pixel qui se trouve dessous. Échap rend la couleur d’avant.</translation>
    </message>
</context>
<context>
    <name>tinqua::frmAbout</name>
    <message>
        <source>Tinqua by Kelvo</source>
        <translation>Tinqua par Kelvo</translation>
    </message>
    <message>
        <source>Design and code: Kelvo</source>
        <translation>Design et code&#xa0;: Kelvo</translation>
    </message>
    <message>
        <source>Pictures: Kelvo</source>
        <translation>Images&#xa0;: Kelvo</translation>
    </message>
    <message>
        <source>Thanks for using Tinqua</source>
        <translation>Merci d’utiliser Tinqua</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Tinqua</translation>
    </message>
    <message>
        <source>Build - %1</source>
        <translation>Compilation - %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Donationware</source>
        <translation>Donationware</translation>
    </message>
    <message>
        <source>Click for information about PostcardWare</source>
        <translation>Cliquez pour en savoir plus sur PostcardWare</translation>
    </message>
</context>
<context>
    <name>tinqua::frmDonation</name>
    <message>
        <source>Donationware</source>
        <translation>Donationware</translation>
    </message>
    <message>
        <source>Support future development</source>
        <translation>Soutenez le développement futur</translation>
    </message>
    <message>
        <source>Donationware - </source>
        <translation>Donationware - </translation>
    </message>
    <message>
        <source>Donate via %1:</source>
        <translation>Faire un don via %1&#xa0;:</translation>
    </message>
    <message>
        <source>Suggested donation amount: $10.00</source>
        <translation>Montant suggéré&#xa0;: 10,00&#xa0;$</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This application is being distributed as Donationware. If you like this application then please consider making a small donation to help support the future development of this and other applications.</source>
        <translation>Cette application est distribuée en Donationware. Si elle vous plaît, pensez à faire un petit don pour soutenir le développement futur de cette application et d’autres.</translation>
    </message>
</context>
<context>
    <name>tinqua::frmSysTray</name>
    <message>
        <source>&amp;Popup</source>
        <translation>&amp;Menu contextuel</translation>
    </message>
</context>
<context>
    <name>tinqua::frmTinqua</name>
    <message>
        <source>Click target icon to pick a color</source>
        <translation>Cliquez sur la cible pour prélever</translation>
    </message>
    <message>
        <source>&amp;Open Tinqua</source>
        <translation>&amp;Ouvrir Tinqua</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector</source>
        <translation>Tinqua - Sélecteur de couleur de pixel</translation>
    </message>
    <message>
        <source>Contrast with Selected Color</source>
        <translation>Contraste avec la couleur choisie</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
</context>
<context>
    <name>tinqua::history::CssCopyItems</name>
    <message>
        <source>CSS RGB (rgb(# # #))</source>
        <translation>CSS RGB (rgb(# # #))</translation>
    </message>
    <message>
        <source>CSS HSL (hsl(# #% #%))</source>
        <translation>CSS HSL (hsl(# #% #%))</translation>
    </message>
    <message>
        <source>CSS OKLCH (oklch(#% # #))</source>
        <translation>CSS OKLCH (oklch(#% # #))</translation>
    </message>
    <message>
        <source>CSS HWB (hwb(# #% #%))</source>
        <translation>CSS HWB (hwb(# #% #%))</translation>
    </message>
    <message>
        <source>CIE Lab, D50 (lab(# # #))</source>
        <translation>CIE Lab, D50 (lab(# # #))</translation>
    </message>
    <message>
        <source>CIE LCh, D50 (lch(# # #))</source>
        <translation>CIE LCh, D50 (lch(# # #))</translation>
    </message>
    <message>
        <source>OKLab (oklab(#% # #))</source>
        <translation>OKLab (oklab(#% # #))</translation>
    </message>
    <message>
        <source>CIE XYZ, D65 (color(xyz-d65 # # #))</source>
        <translation>CIE XYZ, D65 (color(xyz-d65 # # #))</translation>
    </message>
    <message>
        <source>Hex without # (RRGGBB)</source>
        <translation>Hex sans # (RRGGBB)</translation>
    </message>
    <message>
        <source>Upper-Case Hex (#RRGGBB)</source>
        <translation>Hex en majuscules (#RRGGBB)</translation>
    </message>
    <message>
        <source>HSV (hsv(# #% #%))</source>
        <translation>TSV (hsv(# #% #%))</translation>
    </message>
    <message>
        <source>CMYK (cmyk(#% #% #% #%))</source>
        <translation>CMJN (cmyk(#% #% #% #%))</translation>
    </message>
    <message>
        <source>Decimal RGB (RRGGBB as a number)</source>
        <translation>RVB décimal (RRGGBB comme nombre)</translation>
    </message>
    <message>
        <source>Windows COLORREF (BBGGRR as a number)</source>
        <translation>COLORREF de Windows (BBGGRR comme nombre)</translation>
    </message>
    <message>
        <source>More CSS</source>
        <translation>Autres formats CSS</translation>
    </message>
    <message>
        <source>Other Formats</source>
        <translation>Autres formats</translation>
    </message>
</context>
<context>
    <name>tinqua::history::HistoryList</name>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;.</source>
        <translation>L’historique des couleurs n’a pas pu être enregistré dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;. It was saved to &quot;%2&quot; instead.</source>
        <translation>L’historique des couleurs n’a pas pu être enregistré dans «&#xa0;%1&#xa0;». Il a été enregistré dans «&#xa0;%2&#xa0;» à la place.</translation>
    </message>
</context>
<context>
    <name>tinqua::picker::HsbBoxHandler</name>
    <message>
        <source>Enter a value between 0 and 360</source>
        <translation>Saisissez une valeur entre 0 et 360</translation>
    </message>
    <message>
        <source>Enter a value between 0 and 100</source>
        <translation>Saisissez une valeur entre 0 et 100</translation>
    </message>
</context>
<context>
    <name>tinqua::picker::PickerArea</name>
    <message>
        <source>Saturation and brightness field</source>
        <translation>Champ de saturation et de luminosité</translation>
    </message>
    <message>
        <source>Hue strip</source>
        <translation>Barre de teinte</translation>
    </message>
    <message>
        <source>Hue and brightness field</source>
        <translation>Champ de teinte et de luminosité</translation>
    </message>
    <message>
        <source>Saturation strip</source>
        <translation>Barre de saturation</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>Champ de teinte et de saturation</translation>
    </message>
    <message>
        <source>Brightness strip</source>
        <translation>Barre de luminosité</translation>
    </message>
    <message>
        <source>Color field</source>
        <translation>Champ de couleurs</translation>
    </message>
    <message>
        <source>Color strip</source>
        <translation>Barre de couleurs</translation>
    </message>
    <message>
        <source>Hue %1</source>
        <translation>Teinte %1</translation>
    </message>
    <message>
        <source>Saturation %1</source>
        <translation>Saturation %1</translation>
    </message>
    <message>
        <source>Brightness %1</source>
        <translation>Luminosité %1</translation>
    </message>
    <message>
        <source>Saturation %1, brightness %2</source>
        <translation>Saturation %1, luminosité %2</translation>
    </message>
    <message>
        <source>Hue %1, brightness %2</source>
        <translation>Teinte %1, luminosité %2</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Teinte %1, saturation %2</translation>
    </message>
</context>
<context>
    <name>tinqua::platform::ScreenColorPicker</name>
    <message>
        <source>Picking screen colors needs the desktop portal (xdg-desktop-portal) with the backend for your desktop: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, or xdg-desktop-portal-wlr together with xdg-desktop-portal-gtk on wlroots desktops such as sway.</source>
        <translation>Le prélèvement de couleurs à l’écran nécessite le portail de bureau (xdg-desktop-portal) avec le moteur adapté à votre bureau&#xa0;: xdg-desktop-portal-gnome sous GNOME, xdg-desktop-portal-kde sous KDE Plasma, ou xdg-desktop-portal-wlr avec xdg-desktop-portal-gtk sur les bureaux wlroots comme sway.</translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::DragTools</name>
    <message>
        <source>%1 Install it, log in again and try once more.</source>
        <translation>%1 Installez-le, reconnectez-vous et réessayez.</translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::OneShotPick</name>
    <message>
        <source>Picking needs an X11 or Wayland session; this window system has none.</source>
        <translation>Le prélèvement nécessite une session X11 ou Wayland&#xa0;; ce système de fenêtrage n’en a pas.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard; nothing was picked.</source>
        <translation>Un autre programme retient le pointeur ou le clavier&#xa0;; aucune couleur n’a été prélevée.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave no answer in time; nothing was picked.</source>
        <translation>Le sélecteur de couleur du bureau n’a pas répondu à temps&#xa0;; aucune couleur n’a été prélevée.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker failed: %1</source>
        <translation>Le sélecteur de couleur du bureau a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The pixel under the pointer could not be read.</source>
        <translation>Le pixel sous le pointeur n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>tinqua::scheme::frmColorScheme</name>
    <message>
        <source>Color Scheme</source>
        <translation>Schéma de couleurs</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Couleur sélectionnée</translation>
    </message>
    <message>
        <source>Grey scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Complimentary color</source>
        <translation>Couleur complémentaire</translation>
    </message>
    <message>
        <source>Close note</source>
        <translation>Fermer la note</translation>
    </message>
    <message>
        <source>Export Colors...</source>
        <translation>Exporter les couleurs...</translation>
    </message>
</context>
<context>
    <name>tinqua::widgets::ColorVision</name>
    <message>
        <source>Normal vision</source>
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>Protanopia (red-blind)</source>
        <translation>Protanopie (aveugle au rouge)</translation>
    </message>
    <message>
        <source>Deuteranopia (green-blind)</source>
        <translation>Deutéranopie (aveugle au vert)</translation>
    </message>
    <message>
        <source>Tritanopia (blue-blind)</source>
        <translation>Tritanopie (aveugle au bleu)</translation>
    </message>
    <message>
        <source>Achromatopsia (no color)</source>
        <translation>Achromatopsie (sans couleurs)</translation>
    </message>
</context>
</TS>
