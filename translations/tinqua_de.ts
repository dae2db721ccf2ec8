<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Zeigt die Versionsinformationen an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Picks one color from the screen without the main window and prints it: click or press Return to take the color under the pointer, arrow keys move the pointer by a pixel (Shift: ten), Escape or a right click cancels. Exits 0 after a pick, 1 when cancelled, 3 when no pick is possible.</source>
        <translation>Nimmt ohne das Hauptfenster eine Farbe vom Bildschirm auf und gibt sie aus: Ein Klick oder die Eingabetaste übernimmt die Farbe unter dem Mauszeiger, die Pfeiltasten bewegen den Mauszeiger um ein Pixel (mit Umschalt um zehn), Esc oder ein Rechtsklick bricht ab. Endet mit 0 nach einer Aufnahme, mit 1 nach einem Abbruch und mit 3, wenn keine Aufnahme möglich ist.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (default hex).</source>
        <translation>Das Format, in dem --pick die Farbe ausgibt: %1 (Standard: hex).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>--pick takes no file.</source>
        <translation>--pick erwartet keine Datei.</translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector
Picks the exact color of any pixel on the screen and keeps a color history.</source>
        <translation>Tinqua - Pixel-Farbwähler
Nimmt die genaue Farbe jedes Pixels auf dem Bildschirm auf und führt eine Farbchronik.</translation>
    </message>
    <message>
        <source>A color history file (*.tqc) to import at start-up. The whole command line, double quotes removed, is its name; put -- before a name that begins with a dash.</source>
        <translation>Eine Farbchronik-Datei (*.tqc), die beim Start importiert wird. Die ganze Befehlszeile ohne Anführungszeichen ist ihr Name; vor einem Namen, der mit einem Bindestrich beginnt, steht --.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Aufruf: %1 [Optionen] [Datei]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>%1 is used with --pick only.</source>
        <translation>%1 wird nur zusammen mit --pick verwendet.</translation>
    </message>
    <message>
        <source>With --pick: also puts the color on the clipboard, where it stays after the program ends, and names it in a desktop notification.</source>
        <translation>Mit --pick: legt die Farbe zusätzlich in die Zwischenablage, wo sie nach dem Programmende bleibt, und nennt sie in einer Desktop-Benachrichtigung.</translation>
    </message>
    <message>
        <source>--serve-clipboard takes only a color as --pick prints it.</source>
        <translation>--serve-clipboard nimmt nur eine Farbe, wie --pick sie ausgibt.</translation>
    </message>
    <message>
        <source>decimal is the Windows COLORREF value, blue x 65536 + green x 256 + red (5649426 for #123456); rgb-int is red x 65536 + green x 256 + blue (1193046).</source>
        <translation>decimal ist der Windows-COLORREF-Wert, Blau x 65536 + Grün x 256 + Rot (5649426 für #123456); rgb-int ist Rot x 65536 + Grün x 256 + Blau (1193046).</translation>
    </message>
    <message>
        <source>template:TEXT prints TEXT with each field in braces replaced, such as &apos;template:#{hex}&apos; or &apos;template:{r}, {g}, {b}&apos;; &apos;{l:.1f}&apos; gives one decimal; {{ and }} are braces. The fields: %1.</source>
        <translation>template:TEXT gibt TEXT aus, jedes Feld in geschweiften Klammern ersetzt, etwa „template:#{hex}“ oder „template:{r}, {g}, {b}“; „{l:.1f}“ gibt eine Nachkommastelle; {{ und }} sind Klammern. Die Felder: %1.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2, or template:TEXT.</source>
        <translation>Unbekanntes Format „%1“; die Formate sind %2 oder template:TEXT.</translation>
    </message>
    <message>
        <source>--copy takes a named format, not a template.</source>
        <translation>--copy nimmt ein benanntes Format, keine Vorlage.</translation>
    </message>
    <message>
        <source>warning: unknown template fields, kept as written: %1</source>
        <translation>Warnung: unbekannte Vorlagenfelder, unverändert übernommen: %1</translation>
    </message>
</context>
<context>
    <name>HistoryFileDialog</name>
    <message>
        <source>Select a file: </source>
        <translation>Datei auswählen: </translation>
    </message>
    <message>
        <source>Color History Files</source>
        <translation>Farbchronik-Dateien</translation>
    </message>
    <message>
        <source>GIMP Palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften</translation>
    </message>
    <message>
        <source>SCSS Variables</source>
        <translation>SCSS-Variablen</translation>
    </message>
    <message>
        <source>Tailwind Theme (JavaScript)</source>
        <translation>Tailwind-Theme (JavaScript)</translation>
    </message>
    <message>
        <source>Tailwind 4 Theme (CSS)</source>
        <translation>Tailwind-4-Theme (CSS)</translation>
    </message>
    <message>
        <source>JSON Color List</source>
        <translation>JSON-Farbliste</translation>
    </message>
    <message>
        <source>Hex Color List</source>
        <translation>Hex-Farbliste</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <source>Add to history</source>
        <translation>Zur Chronik hinzufügen</translation>
    </message>
    <message>
        <source>Right-click for Options / Double-click to set color</source>
        <translation>Rechtsklick für Optionen / Doppelklick setzt die Farbe</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>K</source>
        <translation>Schwarz</translation>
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
        <translation>Live-Abgleich</translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation>Auswahlwerkzeug wechseln</translation>
    </message>
    <message>
        <source>Drag the bullseye to pick color</source>
        <translation>Zielscheibe ziehen, um eine Farbe aufzunehmen</translation>
    </message>
    <message>
        <source>Drag target icon over desired color</source>
        <translation>Zielsymbol auf die Farbe ziehen</translation>
    </message>
    <message>
        <source>Only web colors</source>
        <translation>Nur Webfarben</translation>
    </message>
    <message>
        <source>Hex:  #</source>
        <translation>Hex:  #</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Display Color Scheme</source>
        <translation>Farbschema anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>  Color Scheme</source>
        <translation>  Farbschema</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>Inverted Color</source>
        <translation>Invertierte Farbe</translation>
    </message>
    <message>
        <source>Long:</source>
        <translation>Zahl:</translation>
    </message>
    <message>
        <source>PopupMenu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Chronik exportieren</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Chronik importieren</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Farbe setzen</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Farbe löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Chronik leeren</translation>
    </message>
    <message>
        <source>Launch Remote Color Scheme</source>
        <translation>Farbschema in eigenem Fenster öffnen</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Copy As...</source>
        <translation>Kopieren als...</translation>
    </message>
    <message>
        <source>Standard Hex Format (#RRGGBB)</source>
        <translation>Standard-Hexformat (#RRGGBB)</translation>
    </message>
    <message>
        <source>Inverted Hex Format (BBGGRR)</source>
        <translation>Umgekehrtes Hexformat (BBGGRR)</translation>
    </message>
    <message>
        <source>RGB (#, #, #)</source>
        <translation>RGB (#, #, #)</translation>
    </message>
    <message>
        <source>Long Value (#)</source>
        <translation>Ganzzahlwert (#)</translation>
    </message>
    <message>
        <source>Save History on Exit</source>
        <translation>Chronik beim Beenden speichern</translation>
    </message>
    <message>
        <source>B:</source>
        <comment>RGB: blue</comment>
        <translation>B:</translation>
    </message>
    <message>
        <source>B:</source>
        <comment>HSB: brightness</comment>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>PaletteTransfer</name>
    <message>
        <source>The colors could not be saved to &quot;%1&quot;.</source>
        <translation>Die Farben konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, too large for a palette.</source>
        <translation>die Datei ist größer als %1 MB, zu groß für eine Palette.</translation>
    </message>
    <message>
        <source>it is not an Adobe Swatch Exchange file of version 1.</source>
        <translation>sie ist keine Adobe-Swatch-Exchange-Datei der Version 1.</translation>
    </message>
    <message>
        <source>it is not a GIMP palette: its first line is not &quot;GIMP Palette&quot;.</source>
        <translation>sie ist keine GIMP-Palette: Ihre erste Zeile ist nicht „GIMP Palette“.</translation>
    </message>
    <message>
        <source>line %1 holds no color.</source>
        <translation>Zeile %1 enthält keine Farbe.</translation>
    </message>
    <message>
        <source>line %1 holds a value outside 0 to 255.</source>
        <translation>Zeile %1 enthält einen Wert außerhalb von 0 bis 255.</translation>
    </message>
    <message>
        <source>the file ends inside block %1; it is incomplete.</source>
        <translation>die Datei endet in Block %1; sie ist unvollständig.</translation>
    </message>
    <message>
        <source>block %1 is damaged.</source>
        <translation>Block %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>it is not a JSON list of colors (at byte %1).</source>
        <translation>sie ist keine JSON-Liste von Farben (bei Byte %1).</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; or &quot;rgb&quot; color.</source>
        <translation>Eintrag %1 hat keine Farbe „hex“ oder „rgb“.</translation>
    </message>
    <message>
        <source>it holds no colors.</source>
        <translation>sie enthält keine Farben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2 The color history is unchanged.</source>
        <translation>„%1“ kann nicht importiert werden: %2 Die Farbchronik bleibt unverändert.</translation>
    </message>
    <message>
        <source>Colors read from &quot;%1&quot;: %2. Kept in the history: %3.</source>
        <translation>Aus „%1“ gelesene Farben: %2. In der Chronik behalten: %3.</translation>
    </message>
    <message>
        <source>Skipped (Lab or another color model): %1.</source>
        <translation>Übersprungen (Lab oder ein anderes Farbmodell): %1.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>No display to pick from (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Keine Anzeige, von der eine Farbe aufgenommen werden kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
    <message>
        <source>Color copied</source>
        <translation>Farbe kopiert</translation>
    </message>
    <message>
        <source>%1 is on the clipboard</source>
        <translation>%1 ist in der Zwischenablage</translation>
    </message>
    <message>
        <source>Color picked</source>
        <translation>Farbe aufgenommen</translation>
    </message>
</context>
<context>
    <name>tinqua::AccessibleNames</name>
    <message>
        <source>Selected color</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Much darker</source>
        <translation>Viel dunkler</translation>
    </message>
    <message>
        <source>Darker inverted</source>
        <translation>Dunkler invertiert</translation>
    </message>
    <message>
        <source>Much lighter inverted</source>
        <translation>Viel heller invertiert</translation>
    </message>
    <message>
        <source>Lighter inverted</source>
        <translation>Heller invertiert</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Selected color %1</source>
        <translation>Gewählte Farbe %1</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Hex-Farbe</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Farbwert</translation>
    </message>
    <message>
        <source>Hue mode</source>
        <translation>Farbton-Modus</translation>
    </message>
    <message>
        <source>Saturation mode</source>
        <translation>Sättigungs-Modus</translation>
    </message>
    <message>
        <source>Brightness mode</source>
        <translation>Helligkeits-Modus</translation>
    </message>
    <message>
        <source>Add to history</source>
        <translation>Zur Chronik hinzufügen</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Farbchronik</translation>
    </message>
    <message>
        <source>Open a color scheme window</source>
        <translation>Ein Farbschema-Fenster öffnen</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation>Auswahlwerkzeug wechseln</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Eine Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Drag it over a color, or press Space to pick the color under the pointer; the arrow keys move the pointer</source>
        <translation>Über eine Farbe ziehen oder die Leertaste drücken, um die Farbe unter dem Mauszeiger aufzunehmen; die Pfeiltasten bewegen den Mauszeiger</translation>
    </message>
    <message>
        <source>Copy hex color</source>
        <translation>Hex-Farbe kopieren</translation>
    </message>
</context>
<context>
    <name>tinqua::ColorBoxes</name>
    <message>
        <source>Enter an Integer between 0 and 255.</source>
        <translation>Geben Sie eine ganze Zahl zwischen 0 und 255 ein.</translation>
    </message>
    <message>
        <source>Enter a value between 0 and 255</source>
        <translation>Geben Sie einen Wert zwischen 0 und 255 ein</translation>
    </message>
</context>
<context>
    <name>tinqua::KeyboardCommands</name>
    <message>
        <source>- Right click on the history window for a context menu</source>
        <translation>- Ein Rechtsklick auf die Chronik öffnet ein Kontextmenü</translation>
    </message>
    <message>
        <source>- Hold the CTRL key when selecting a color to copy the HEX value to the clipboard</source>
        <translation>- Mit gedrückter Strg-Taste beim Auswählen einer Farbe wird der Hex-Wert in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>- Double click a color in the history to set the color</source>
        <translation>- Ein Doppelklick auf eine Farbe in der Chronik setzt die Farbe</translation>
    </message>
    <message>
        <source>- Double click a color in the color scheme to set the color</source>
        <translation>- Ein Doppelklick auf eine Farbe im Farbschema setzt die Farbe</translation>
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
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>%1 on white (%2) / %3 on black (%4)</source>
        <translation>%1 auf Weiß (%2) / %3 auf Schwarz (%4)</translation>
    </message>
    <message>
        <source>close to %1</source>
        <translation>nahe %1</translation>
    </message>
</context>
<context>
    <name>tinqua::contrast::ContrastSample</name>
    <message>
        <source>Text sample</source>
        <translation>Textprobe</translation>
    </message>
    <message>
        <source>Normal text: the quick brown fox</source>
        <translation>Normaler Text: Franz jagt im komplett verwahrlosten Taxi</translation>
    </message>
    <message>
        <source>Large text</source>
        <translation>Großer Text</translation>
    </message>
</context>
<context>
    <name>tinqua::contrast::frmContrast</name>
    <message>
        <source>Normal text, AA (4.5 to 1)</source>
        <translation>Normaler Text, AA (4,5 zu 1)</translation>
    </message>
    <message>
        <source>Normal text, AAA (7 to 1)</source>
        <translation>Normaler Text, AAA (7 zu 1)</translation>
    </message>
    <message>
        <source>Large text, AA (3 to 1)</source>
        <translation>Großer Text, AA (3 zu 1)</translation>
    </message>
    <message>
        <source>Large text, AAA (4.5 to 1)</source>
        <translation>Großer Text, AAA (4,5 zu 1)</translation>
    </message>
    <message>
        <source>User interface components (3 to 1)</source>
        <translation>Bedienelemente (3 zu 1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Aufnehmen...</translation>
    </message>
    <message>
        <source>Pick the foreground from the screen</source>
        <translation>Vordergrund vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Hintergrund vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Vordergrund und Hintergrund tauschen</translation>
    </message>
    <message>
        <source>Make Selected Color</source>
        <translation>Zur gewählten Farbe machen</translation>
    </message>
    <message>
        <source>Make the nearest passing color the selected color</source>
        <translation>Die nächste ausreichende Farbe zur gewählten Farbe machen</translation>
    </message>
    <message>
        <source>&amp;Simulate:</source>
        <translation>&amp;Simulieren:</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>S&amp;tärke:</translation>
    </message>
    <message>
        <source>fails AA for normal text</source>
        <translation>verfehlt AA für normalen Text</translation>
    </message>
    <message>
        <source>passes AAA for normal text</source>
        <translation>erfüllt AAA für normalen Text</translation>
    </message>
    <message>
        <source>passes AA for normal text</source>
        <translation>erfüllt AA für normalen Text</translation>
    </message>
    <message>
        <source>%1 to 1, %2</source>
        <translation>%1 zu 1, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2, close to %3</source>
        <translation>%1: %2, nahe %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>verfehlt</translation>
    </message>
    <message>
        <source>APCA lightness contrast (draft method): Lc %1</source>
        <translation>APCA-Helligkeitskontrast (Entwurf): Lc %1</translation>
    </message>
    <message>
        <source>The foreground passes AA for normal text as it is.</source>
        <translation>Der Vordergrund erfüllt AA für normalen Text bereits.</translation>
    </message>
    <message>
        <source>Nearest color that passes AA for normal text: %1 (%2 to 1)</source>
        <translation>Nächste Farbe, die AA für normalen Text erfüllt: %1 (%2 zu 1)</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> – %1</translation>
    </message>
    <message>
        <source>Drag the foreground from the screen</source>
        <translation>Vordergrund vom Bildschirm ziehen</translation>
    </message>
    <message>
        <source>Drag this target anywhere on the screen: the foreground follows the pixel under it. Escape gives the color back.</source>
        <translation>Ziehen Sie diese Zielscheibe an eine beliebige Stelle des Bildschirms: Der Vordergrund folgt dem Pixel darunter. Esc stellt die Farbe wieder her.</translation>
    </message>
    <message>
        <source>Drag the background from the screen</source>
        <translation>Hintergrund vom Bildschirm ziehen</translation>
    </message>
    <message>
        <source>Drag this target anywhere on the screen: the background follows the pixel under it. Escape gives the color back.</source>
        <translation>Ziehen Sie diese Zielscheibe an eine beliebige Stelle des Bildschirms: Der Hintergrund folgt dem Pixel darunter. Esc stellt die Farbe wieder her.</translation>
    </message>
</context>
<context>
    <name>tinqua::frmAbout</name>
    <message>
        <source>Tinqua by Kelvo</source>
        <translation>Tinqua von Kelvo</translation>
    </message>
    <message>
        <source>Design and code: Kelvo</source>
        <translation>Entwurf und Code: Kelvo</translation>
    </message>
    <message>
        <source>Pictures: Kelvo</source>
        <translation>Bilder: Kelvo</translation>
    </message>
    <message>
        <source>Thanks for using Tinqua</source>
        <translation>Viel Freude mit Tinqua</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tinqua</translation>
    </message>
    <message>
        <source>Build - %1</source>
        <translation>Build - %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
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
        <translation>Klicken für Informationen zu PostcardWare</translation>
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
        <translation>Künftige Entwicklung unterstützen</translation>
    </message>
    <message>
        <source>Donationware - </source>
        <translation>Donationware - </translation>
    </message>
    <message>
        <source>Donate via %1:</source>
        <translation>Spenden über %1:</translation>
    </message>
    <message>
        <source>Suggested donation amount: $10.00</source>
        <translation>Empfohlener Betrag: 10,00 $</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This application is being distributed as Donationware. If you like this application then please consider making a small donation to help support the future development of this and other applications.</source>
        <translation>Diese Anwendung ist Donationware. Wenn sie Ihnen gefällt, unterstützen Sie bitte mit einer kleinen Spende die weitere Entwicklung dieser und anderer Anwendungen.</translation>
    </message>
</context>
<context>
    <name>tinqua::frmSysTray</name>
    <message>
        <source>&amp;Popup</source>
        <translation>&amp;Kontextmenü</translation>
    </message>
</context>
<context>
    <name>tinqua::frmTinqua</name>
    <message>
        <source>Click target icon to pick a color</source>
        <translation>Zum Aufnehmen Ziel anklicken</translation>
    </message>
    <message>
        <source>&amp;Open Tinqua</source>
        <translation>Tinqua ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Tinqua</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector</source>
        <translation>Tinqua - Pixel-Farbwähler</translation>
    </message>
    <message>
        <source>Contrast with Selected Color</source>
        <translation>Kontrast zur gewählten Farbe</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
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
        <translation>Hex ohne # (RRGGBB)</translation>
    </message>
    <message>
        <source>Upper-Case Hex (#RRGGBB)</source>
        <translation>Hex in Großbuchstaben (#RRGGBB)</translation>
    </message>
    <message>
        <source>HSV (hsv(# #% #%))</source>
        <translation>HSV (hsv(# #% #%))</translation>
    </message>
    <message>
        <source>CMYK (cmyk(#% #% #% #%))</source>
        <translation>CMYK (cmyk(#% #% #% #%))</translation>
    </message>
    <message>
        <source>Decimal RGB (RRGGBB as a number)</source>
        <translation>Dezimales RGB (RRGGBB als Zahl)</translation>
    </message>
    <message>
        <source>Windows COLORREF (BBGGRR as a number)</source>
        <translation>Windows-COLORREF (BBGGRR als Zahl)</translation>
    </message>
    <message>
        <source>More CSS</source>
        <translation>Weiteres CSS</translation>
    </message>
    <message>
        <source>Other Formats</source>
        <translation>Andere Formate</translation>
    </message>
</context>
<context>
    <name>tinqua::history::HistoryList</name>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;.</source>
        <translation>Die Farbchronik konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;. It was saved to &quot;%2&quot; instead.</source>
        <translation>Die Farbchronik konnte nicht in „%1“ gespeichert werden. Sie wurde stattdessen in „%2“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>tinqua::picker::HsbBoxHandler</name>
    <message>
        <source>Enter a value between 0 and 360</source>
        <translation>Geben Sie einen Wert zwischen 0 und 360 ein</translation>
    </message>
    <message>
        <source>Enter a value between 0 and 100</source>
        <translation>Geben Sie einen Wert zwischen 0 und 100 ein</translation>
    </message>
</context>
<context>
    <name>tinqua::picker::PickerArea</name>
    <message>
        <source>Saturation and brightness field</source>
        <translation>Sättigungs- und Helligkeitsfeld</translation>
    </message>
    <message>
        <source>Hue strip</source>
        <translation>Farbtonleiste</translation>
    </message>
    <message>
        <source>Hue and brightness field</source>
        <translation>Farbton- und Helligkeitsfeld</translation>
    </message>
    <message>
        <source>Saturation strip</source>
        <translation>Sättigungsleiste</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>Farbton- und Sättigungsfeld</translation>
    </message>
    <message>
        <source>Brightness strip</source>
        <translation>Helligkeitsleiste</translation>
    </message>
    <message>
        <source>Color field</source>
        <translation>Farbfeld</translation>
    </message>
    <message>
        <source>Color strip</source>
        <translation>Farbleiste</translation>
    </message>
    <message>
        <source>Hue %1</source>
        <translation>Farbton %1</translation>
    </message>
    <message>
        <source>Saturation %1</source>
        <translation>Sättigung %1</translation>
    </message>
    <message>
        <source>Brightness %1</source>
        <translation>Helligkeit %1</translation>
    </message>
    <message>
        <source>Saturation %1, brightness %2</source>
        <translation>Sättigung %1, Helligkeit %2</translation>
    </message>
    <message>
        <source>Hue %1, brightness %2</source>
        <translation>Farbton %1, Helligkeit %2</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Farbton %1, Sättigung %2</translation>
    </message>
</context>
<context>
    <name>tinqua::platform::ScreenColorPicker</name>
    <message>
        <source>Picking screen colors needs the desktop portal (xdg-desktop-portal) with the backend for your desktop: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, or xdg-desktop-portal-wlr together with xdg-desktop-portal-gtk on wlroots desktops such as sway.</source>
        <translation>Zum Aufnehmen von Bildschirmfarben wird das Desktop-Portal (xdg-desktop-portal) mit dem Backend Ihrer Arbeitsumgebung gebraucht: xdg-desktop-portal-gnome unter GNOME, xdg-desktop-portal-kde unter KDE Plasma oder xdg-desktop-portal-wlr zusammen mit xdg-desktop-portal-gtk unter wlroots-Arbeitsumgebungen wie sway.</translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::DragTools</name>
    <message>
        <source>%1 Install it, log in again and try once more.</source>
        <translation>%1 Installieren Sie es, melden Sie sich neu an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::OneShotPick</name>
    <message>
        <source>Picking needs an X11 or Wayland session; this window system has none.</source>
        <translation>Das Aufnehmen braucht eine X11- oder Wayland-Sitzung; dieses Fenstersystem bietet keine.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard; nothing was picked.</source>
        <translation>Ein anderes Programm hält den Mauszeiger oder die Tastatur fest; es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave no answer in time; nothing was picked.</source>
        <translation>Die Farbauswahl der Arbeitsumgebung hat nicht rechtzeitig geantwortet; es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker failed: %1</source>
        <translation>Die Farbauswahl der Arbeitsumgebung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The pixel under the pointer could not be read.</source>
        <translation>Das Pixel unter dem Mauszeiger konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>tinqua::scheme::frmColorScheme</name>
    <message>
        <source>Color Scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>Grey scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Complimentary color</source>
        <translation>Komplementärfarbe</translation>
    </message>
    <message>
        <source>Close note</source>
        <translation>Hinweis schließen</translation>
    </message>
    <message>
        <source>Export Colors...</source>
        <translation>Farben exportieren...</translation>
    </message>
</context>
<context>
    <name>tinqua::widgets::ColorVision</name>
    <message>
        <source>Normal vision</source>
        <translation>Normales Farbsehen</translation>
    </message>
    <message>
        <source>Protanopia (red-blind)</source>
        <translation>Protanopie (rotblind)</translation>
    </message>
    <message>
        <source>Deuteranopia (green-blind)</source>
        <translation>Deuteranopie (grünblind)</translation>
    </message>
    <message>
        <source>Tritanopia (blue-blind)</source>
        <translation>Tritanopie (blaublind)</translation>
    </message>
    <message>
        <source>Achromatopsia (no color)</source>
        <translation>Achromatopsie (farbenblind)</translation>
    </message>
</context>
</TS>
