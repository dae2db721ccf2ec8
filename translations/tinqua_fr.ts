<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks one color from the screen without the main window and prints it: click or press Return to take the color under the pointer, arrow keys move the pointer by a pixel (Shift: ten), Escape or a right click cancels. Exits 0 after a pick, 1 when cancelled, 3 when no pick is possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (default hex).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format is used with --pick only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pick takes no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector
Picks the exact color of any pixel on the screen and keeps a color history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A color history file (*.tqc) to import at start-up. The whole command line, double quotes removed, is its name; put -- before a name that begins with a dash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryFileDialog</name>
    <message>
        <source>Select a file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color History Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <source>Add to history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click for Options / Double-click to set color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the bullseye to pick color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag target icon over desired color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only web colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex:  #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Color Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Color Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PopupMenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Remote Color Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Hex Format (#RRGGBB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted Hex Format (BBGGRR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB (#, #, #)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Value (#)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save History on Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>No display to pick from (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::AccessibleNames</name>
    <message>
        <source>Selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Much darker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Much lighter inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected color %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a color scheme window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag it over a color, or press Space to pick the color under the pointer; the arrow keys move the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy hex color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::ColorBoxes</name>
    <message>
        <source>Enter an Integer between 0 and 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value between 0 and 255</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::KeyboardCommands</name>
    <message>
        <source>- Right click on the history window for a context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Hold the CTRL key when selecting a color to copy the HEX value to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Double click a color in the history to set the color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Double click a color in the color scheme to set the color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::SwatchContrastTip</name>
    <message>
        <source>AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on white (%2) / %3 on black (%4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::frmAbout</name>
    <message>
        <source>Tinqua by Kelvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design and code: Kelvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures: Kelvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for using Tinqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donationware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for information about PostcardWare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::frmDonation</name>
    <message>
        <source>Donationware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support future development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donationware - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate via %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested donation amount: $10.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This application is being distributed as Donationware. If you like this application then please consider making a small donation to help support the future development of this and other applications.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::frmSysTray</name>
    <message>
        <source>&amp;Popup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::frmTinqua</name>
    <message>
        <source>Click target icon to pick a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Tinqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::history::CssCopyItems</name>
    <message>
        <source>CSS RGB (rgb(# # #))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS HSL (hsl(# #% #%))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS OKLCH (oklch(#% # #))</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::history::HistoryList</name>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;. It was saved to &quot;%2&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::picker::HsbBoxHandler</name>
    <message>
        <source>Enter a value between 0 and 360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value between 0 and 100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::picker::PickerArea</name>
    <message>
        <source>Saturation and brightness field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue and brightness field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation %1, brightness %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue %1, brightness %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::platform::ScreenColorPicker</name>
    <message>
        <source>Picking screen colors needs the desktop portal (xdg-desktop-portal) with the backend for your desktop: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, or xdg-desktop-portal-wlr together with xdg-desktop-portal-gtk on wlroots desktops such as sway.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::DragTools</name>
    <message>
        <source>%1 Install it, log in again and try once more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::OneShotPick</name>
    <message>
        <source>Picking needs an X11 or Wayland session; this window system has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard; nothing was picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave no answer in time; nothing was picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pixel under the pointer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tinqua::scheme::frmColorScheme</name>
    <message>
        <source>Color Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complimentary color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
