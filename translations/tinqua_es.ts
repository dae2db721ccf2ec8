<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Displays version information and exits.</source>
        <translation>Muestra la información de la versión y sale.</translation>
    </message>
    <message>
        <source>Picks one color from the screen without the main window and prints it: click or press Return to take the color under the pointer, arrow keys move the pointer by a pixel (Shift: ten), Escape or a right click cancels. Exits 0 after a pick, 1 when cancelled, 3 when no pick is possible.</source>
        <translation>Toma un color de la pantalla sin la ventana principal y lo escribe: haga clic o pulse Intro para tomar el color bajo el puntero, las teclas de flecha mueven el puntero un píxel (Mayús: diez), Esc o un clic derecho cancela. Sale con 0 tras tomar un color, 1 si se cancela y 3 si no es posible tomarlo.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: %1 (default hex).</source>
        <translation>El formato en que --pick escribe el color: %1 (predeterminado: hex).</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>--pick takes no file.</source>
        <translation>--pick no admite ningún archivo.</translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector
Picks the exact color of any pixel on the screen and keeps a color history.</source>
        <translation>Tinqua - Selector de color de píxeles
Toma el color exacto de cualquier píxel de la pantalla y guarda un historial de colores.</translation>
    </message>
    <message>
        <source>A color history file (*.tqc) to import at start-up. The whole command line, double quotes removed, is its name; put -- before a name that begins with a dash.</source>
        <translation>Un archivo de historial de colores (*.tqc) que se importa al inicio. Toda la línea de órdenes, sin las comillas dobles, es su nombre; ponga -- antes de un nombre que empiece por guion.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Uso: %1 [opciones] [archivo]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>%1 is used with --pick only.</source>
        <translation>%1 solo se usa junto con --pick.</translation>
    </message>
    <message>
        <source>With --pick: also puts the color on the clipboard, where it stays after the program ends, and names it in a desktop notification.</source>
        <translation>Con --pick: pone además el color en el portapapeles, donde permanece al terminar el programa, y lo indica en una notificación del escritorio.</translation>
    </message>
    <message>
        <source>--serve-clipboard takes only a color as --pick prints it.</source>
        <translation>--serve-clipboard solo acepta un color tal como lo escribe --pick.</translation>
    </message>
    <message>
        <source>decimal is the Windows COLORREF value, blue x 65536 + green x 256 + red (5649426 for #123456); rgb-int is red x 65536 + green x 256 + blue (1193046).</source>
        <translation>decimal es el valor COLORREF de Windows, azul x 65536 + verde x 256 + rojo (5649426 para #123456); rgb-int es rojo x 65536 + verde x 256 + azul (1193046).</translation>
    </message>
    <message>
        <source>template:TEXT prints TEXT with each field in braces replaced, such as &apos;template:#{hex}&apos; or &apos;template:{r}, {g}, {b}&apos;; &apos;{l:.1f}&apos; gives one decimal; {{ and }} are braces. The fields: %1.</source>
        <translation>template:TEXTO imprime TEXTO con cada campo entre llaves sustituido, como «template:#{hex}» o «template:{r}, {g}, {b}»; «{l:.1f}» da un decimal; {{ y }} son llaves. Los campos: %1.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2, or template:TEXT.</source>
        <translation>Formato desconocido «%1»; los formatos son %2, o template:TEXTO.</translation>
    </message>
    <message>
        <source>--copy takes a named format, not a template.</source>
        <translation>--copy admite un formato con nombre, no una plantilla.</translation>
    </message>
    <message>
        <source>warning: unknown template fields, kept as written: %1</source>
        <translation>aviso: campos de plantilla desconocidos, se dejan tal cual: %1</translation>
    </message>
</context>
<context>
    <name>HistoryFileDialog</name>
    <message>
        <source>Select a file: </source>
        <translation>Seleccione un archivo: </translation>
    </message>
    <message>
        <source>Color History Files</source>
        <translation>Archivos de historial de colores</translation>
    </message>
    <message>
        <source>GIMP Palette</source>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation>Propiedades personalizadas CSS</translation>
    </message>
    <message>
        <source>SCSS Variables</source>
        <translation>Variables SCSS</translation>
    </message>
    <message>
        <source>Tailwind Theme (JavaScript)</source>
        <translation>Tema de Tailwind (JavaScript)</translation>
    </message>
    <message>
        <source>Tailwind 4 Theme (CSS)</source>
        <translation>Tema de Tailwind 4 (CSS)</translation>
    </message>
    <message>
        <source>JSON Color List</source>
        <translation>Lista de colores JSON</translation>
    </message>
    <message>
        <source>Hex Color List</source>
        <translation>Lista de colores hexadecimales</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <source>Add to history</source>
        <translation>Añadir al historial</translation>
    </message>
    <message>
        <source>Right-click for Options / Double-click to set color</source>
        <translation>Clic derecho para opciones / Doble clic para establecer el color</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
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
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>K</source>
        <translation>Negro</translation>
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
        <translation>Sinc. en vivo</translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation>Cambiar el tipo de selector</translation>
    </message>
    <message>
        <source>Drag the bullseye to pick color</source>
        <translation>Arrastre la diana para tomar un color</translation>
    </message>
    <message>
        <source>Drag target icon over desired color</source>
        <translation>Arrastre la diana sobre el color</translation>
    </message>
    <message>
        <source>Only web colors</source>
        <translation>Solo colores web</translation>
    </message>
    <message>
        <source>Hex:  #</source>
        <translation>Hex:  #</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Display Color Scheme</source>
        <translation>Mostrar el esquema de colores</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>  Color Scheme</source>
        <translation>  Esquema de colores</translation>
    </message>
    <message>
        <source>Selected Color</source>
        <translation>Color seleccionado</translation>
    </message>
    <message>
        <source>Inverted Color</source>
        <translation>Color invertido</translation>
    </message>
    <message>
        <source>Long:</source>
        <translation>Entero:</translation>
    </message>
    <message>
        <source>PopupMenu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Importar historial</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Establecer color</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Eliminar color</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vaciar historial</translation>
    </message>
    <message>
        <source>Launch Remote Color Scheme</source>
        <translation>Abrir el esquema de colores en otra ventana</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Copy As...</source>
        <translation>Copiar como...</translation>
    </message>
    <message>
        <source>Standard Hex Format (#RRGGBB)</source>
        <translation>Formato hexadecimal estándar (#RRGGBB)</translation>
    </message>
    <message>
        <source>Inverted Hex Format (BBGGRR)</source>
        <translation>Formato hexadecimal invertido (BBGGRR)</translation>
    </message>
    <message>
        <source>RGB (#, #, #)</source>
        <translation>RGB (#, #, #)</translation>
    </message>
    <message>
        <source>Long Value (#)</source>
        <translation>Valor entero (#)</translation>
    </message>
    <message>
        <source>Save History on Exit</source>
        <translation>Guardar el historial al salir</translation>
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
        <translation>No se pudieron guardar los colores en «%1».</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, too large for a palette.</source>
        <translation>el archivo supera los %1 MB, demasiado grande para una paleta.</translation>
    </message>
    <message>
        <source>it is not an Adobe Swatch Exchange file of version 1.</source>
        <translation>no es un archivo Adobe Swatch Exchange de la versión 1.</translation>
    </message>
    <message>
        <source>it is not a GIMP palette: its first line is not &quot;GIMP Palette&quot;.</source>
        <translation>no es una paleta de GIMP: su primera línea no es «GIMP Palette».</translation>
    </message>
    <message>
        <source>line %1 holds no color.</source>
        <translation>la línea %1 no contiene ningún color.</translation>
    </message>
    <message>
        <source>line %1 holds a value outside 0 to 255.</source>
        <translation>la línea %1 contiene un valor fuera de 0 a 255.</translation>
    </message>
    <message>
        <source>the file ends inside block %1; it is incomplete.</source>
        <translation>el archivo termina dentro del bloque %1; está incompleto.</translation>
    </message>
    <message>
        <source>block %1 is damaged.</source>
        <translation>el bloque %1 está dañado.</translation>
    </message>
    <message>
        <source>it is not a JSON list of colors (at byte %1).</source>
        <translation>no es una lista JSON de colores (en el byte %1).</translation>
    </message>
    <message>
        <source>entry %1 has no &quot;hex&quot; or &quot;rgb&quot; color.</source>
        <translation>la entrada %1 no tiene un color «hex» o «rgb».</translation>
    </message>
    <message>
        <source>it holds no colors.</source>
        <translation>no contiene ningún color.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2 The color history is unchanged.</source>
        <translation>No se puede importar «%1»: %2 El historial de colores no ha cambiado.</translation>
    </message>
    <message>
        <source>Colors read from &quot;%1&quot;: %2. Kept in the history: %3.</source>
        <translation>Colores leídos de «%1»: %2. Conservados en el historial: %3.</translation>
    </message>
    <message>
        <source>Skipped (Lab or another color model): %1.</source>
        <translation>Omitidos (Lab u otro modelo de color): %1.</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>No display to pick from (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>No hay ninguna pantalla de la que tomar colores (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Color copied</source>
        <translation>Color copiado</translation>
    </message>
    <message>
        <source>%1 is on the clipboard</source>
        <translation>%1 está en el portapapeles</translation>
    </message>
    <message>
        <source>Color picked</source>
        <translation>Color tomado</translation>
    </message>
</context>
<context>
    <name>tinqua::AccessibleNames</name>
    <message>
        <source>Selected color</source>
        <translation>Color seleccionado</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Más oscuro</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Más claro</translation>
    </message>
    <message>
        <source>Much darker</source>
        <translation>Mucho más oscuro</translation>
    </message>
    <message>
        <source>Darker inverted</source>
        <translation>Más oscuro invertido</translation>
    </message>
    <message>
        <source>Much lighter inverted</source>
        <translation>Mucho más claro invertido</translation>
    </message>
    <message>
        <source>Lighter inverted</source>
        <translation>Más claro invertido</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Selected color %1</source>
        <translation>Color seleccionado %1</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Color hexadecimal</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Valor del color</translation>
    </message>
    <message>
        <source>Hue mode</source>
        <translation>Modo de tono</translation>
    </message>
    <message>
        <source>Saturation mode</source>
        <translation>Modo de saturación</translation>
    </message>
    <message>
        <source>Brightness mode</source>
        <translation>Modo de brillo</translation>
    </message>
    <message>
        <source>Add to history</source>
        <translation>Añadir al historial</translation>
    </message>
    <message>
        <source>Color history</source>
        <translation>Historial de colores</translation>
    </message>
    <message>
        <source>Open a color scheme window</source>
        <translation>Abrir una ventana de esquema de colores</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Change picker type</source>
        <translation>Cambiar el tipo de selector</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>Drag it over a color, or press Space to pick the color under the pointer; the arrow keys move the pointer</source>
        <translation>Arrastre la diana sobre un color o pulse Espacio para tomar el color bajo el puntero; las teclas de flecha mueven el puntero</translation>
    </message>
    <message>
        <source>Copy hex color</source>
        <translation>Copiar el color hexadecimal</translation>
    </message>
</context>
<context>
    <name>tinqua::ColorBoxes</name>
    <message>
        <source>Enter an Integer between 0 and 255.</source>
        <translation>Introduzca un número entero entre 0 y 255.</translation>
    </message>
    <message>
        <source>Enter a value between 0 and 255</source>
        <translation>Introduzca un valor entre 0 y 255</translation>
    </message>
</context>
<context>
    <name>tinqua::KeyboardCommands</name>
    <message>
        <source>- Right click on the history window for a context menu</source>
        <translation>- Haga clic derecho en el historial para abrir un menú contextual</translation>
    </message>
    <message>
        <source>- Hold the CTRL key when selecting a color to copy the HEX value to the clipboard</source>
        <translation>- Mantenga pulsada la tecla CTRL al seleccionar un color para copiar el valor HEX al portapapeles</translation>
    </message>
    <message>
        <source>- Double click a color in the history to set the color</source>
        <translation>- Haga doble clic en un color del historial para establecer el color</translation>
    </message>
    <message>
        <source>- Double click a color in the color scheme to set the color</source>
        <translation>- Haga doble clic en un color del esquema de colores para establecer el color</translation>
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
        <translation>insuficiente</translation>
    </message>
    <message>
        <source>%1 on white (%2) / %3 on black (%4)</source>
        <translation>%1 sobre blanco (%2) / %3 sobre negro (%4)</translation>
    </message>
    <message>
        <source>close to %1</source>
        <translation>cercano a %1</translation>
    </message>
</context>
<context>
    <name>tinqua::contrast::ContrastSample</name>
    <message>
        <source>Text sample</source>
        <translation>Muestra de texto</translation>
    </message>
    <message>
        <source>Normal text: the quick brown fox</source>
        <translation>Texto normal: el veloz murciélago hindú</translation>
    </message>
    <message>
        <source>Large text</source>
        <translation>Texto grande</translation>
    </message>
</context>
<context>
    <name>tinqua::contrast::frmContrast</name>
    <message>
        <source>Normal text, AA (4.5 to 1)</source>
        <translation>Texto normal, AA (4,5 a 1)</translation>
    </message>
    <message>
        <source>Normal text, AAA (7 to 1)</source>
        <translation>Texto normal, AAA (7 a 1)</translation>
    </message>
    <message>
        <source>Large text, AA (3 to 1)</source>
        <translation>Texto grande, AA (3 a 1)</translation>
    </message>
    <message>
        <source>Large text, AAA (4.5 to 1)</source>
        <translation>Texto grande, AAA (4,5 a 1)</translation>
    </message>
    <message>
        <source>User interface components (3 to 1)</source>
        <translation>Componentes de interfaz (3 a 1)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Tomar...</translation>
    </message>
    <message>
        <source>Pick the foreground from the screen</source>
        <translation>Tomar el primer plano de la pantalla</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Tomar el fondo de la pantalla</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Swap foreground and background</source>
        <translation>Intercambiar primer plano y fondo</translation>
    </message>
    <message>
        <source>Make Selected Color</source>
        <translation>Usar como color seleccionado</translation>
    </message>
    <message>
        <source>Make the nearest passing color the selected color</source>
        <translation>Usar el color suficiente más cercano como color seleccionado</translation>
    </message>
    <message>
        <source>&amp;Simulate:</source>
        <translation>&amp;Simular:</translation>
    </message>
    <message>
        <source>S&amp;everity:</source>
        <translation>&amp;Gravedad:</translation>
    </message>
    <message>
        <source>fails AA for normal text</source>
        <translation>no cumple AA para texto normal</translation>
    </message>
    <message>
        <source>passes AAA for normal text</source>
        <translation>cumple AAA para texto normal</translation>
    </message>
    <message>
        <source>passes AA for normal text</source>
        <translation>cumple AA para texto normal</translation>
    </message>
    <message>
        <source>%1 to 1, %2</source>
        <translation>%1 a 1, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2, close to %3</source>
        <translation>%1: %2, cercano a %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>APCA lightness contrast (draft method): Lc %1</source>
        <translation>Contraste de luminosidad APCA (borrador): Lc %1</translation>
    </message>
    <message>
        <source>The foreground passes AA for normal text as it is.</source>
        <translation>El primer plano ya cumple AA para texto normal.</translation>
    </message>
    <message>
        <source>Nearest color that passes AA for normal text: %1 (%2 to 1)</source>
        <translation>Color más cercano que cumple AA para texto normal: %1 (%2 a 1)</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> – %1</translation>
    </message>
    <message>
        <source>Drag the foreground from the screen</source>
        <translation>Arrastrar el primer plano desde la pantalla</translation>
    </message>
    <message>
        <source>Drag this target anywhere on the screen: the foreground follows the pixel under it. Escape gives the color back.</source>
        <translation>Arrastre esta diana a cualquier lugar de la pantalla: el primer plano sigue al píxel que hay debajo. Esc devuelve el color anterior.</translation>
    </message>
    <message>
        <source>Drag the background from the screen</source>
        <translation>Arrastrar el fondo desde la pantalla</translation>
    </message>
    <message>
        <source>Drag this target anywhere on the screen: the background follows the pixel under it. Escape gives the color back.</source>
        <translation>Arrastre esta diana a cualquier lugar de la pantalla: el fondo sigue al píxel que hay debajo. Esc devuelve el color anterior.</translation>
    </message>
</context>
<context>
    <name>tinqua::frmAbout</name>
    <message>
        <source>Tinqua by Kelvo</source>
        <translation>Tinqua, de Kelvo</translation>
    </message>
    <message>
        <source>Design and code: Kelvo</source>
        <translation>Diseño y código: Kelvo</translation>
    </message>
    <message>
        <source>Pictures: Kelvo</source>
        <translation>Imágenes: Kelvo</translation>
    </message>
    <message>
        <source>Thanks for using Tinqua</source>
        <translation>Gracias por usar Tinqua</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Tinqua</translation>
    </message>
    <message>
        <source>Build - %1</source>
        <translation>Compilación - %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Donationware</source>
        <translation>Donationware</translation>
    </message>
    <message>
        <source>Click for information about PostcardWare</source>
        <translation>Haga clic para ver información sobre PostcardWare</translation>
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
        <translation>Apoye el desarrollo futuro</translation>
    </message>
    <message>
        <source>Donationware - </source>
        <translation>Donationware - </translation>
    </message>
    <message>
        <source>Donate via %1:</source>
        <translation>Donar mediante %1:</translation>
    </message>
    <message>
        <source>Suggested donation amount: $10.00</source>
        <translation>Donativo sugerido: 10,00 $</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This application is being distributed as Donationware. If you like this application then please consider making a small donation to help support the future development of this and other applications.</source>
        <translation>Esta aplicación se distribuye como Donationware. Si le gusta, considere hacer un pequeño donativo para apoyar el desarrollo futuro de esta y otras aplicaciones.</translation>
    </message>
</context>
<context>
    <name>tinqua::frmSysTray</name>
    <message>
        <source>&amp;Popup</source>
        <translation>&amp;Menú contextual</translation>
    </message>
</context>
<context>
    <name>tinqua::frmTinqua</name>
    <message>
        <source>Click target icon to pick a color</source>
        <translation>Pulse la diana para tomar un color</translation>
    </message>
    <message>
        <source>&amp;Open Tinqua</source>
        <translation>&amp;Abrir Tinqua</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Tinqua - Pixel Color Selector</source>
        <translation>Tinqua - Selector de color de píxeles</translation>
    </message>
    <message>
        <source>Contrast with Selected Color</source>
        <translation>Contraste con el color seleccionado</translation>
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
        <translation>Hex sin # (RRGGBB)</translation>
    </message>
    <message>
        <source>Upper-Case Hex (#RRGGBB)</source>
        <translation>Hex en mayúsculas (#RRGGBB)</translation>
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
        <translation>RGB decimal (RRGGBB como número)</translation>
    </message>
    <message>
        <source>Windows COLORREF (BBGGRR as a number)</source>
        <translation>COLORREF de Windows (BBGGRR como número)</translation>
    </message>
    <message>
        <source>More CSS</source>
        <translation>Más CSS</translation>
    </message>
    <message>
        <source>Other Formats</source>
        <translation>Otros formatos</translation>
    </message>
</context>
<context>
    <name>tinqua::history::HistoryList</name>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;.</source>
        <translation>No se pudo guardar el historial de colores en «%1».</translation>
    </message>
    <message>
        <source>The color history could not be saved to &quot;%1&quot;. It was saved to &quot;%2&quot; instead.</source>
        <translation>No se pudo guardar el historial de colores en «%1». Se guardó en «%2» en su lugar.</translation>
    </message>
</context>
<context>
    <name>tinqua::picker::HsbBoxHandler</name>
    <message>
        <source>Enter a value between 0 and 360</source>
        <translation>Introduzca un valor entre 0 y 360</translation>
    </message>
    <message>
        <source>Enter a value between 0 and 100</source>
        <translation>Introduzca un valor entre 0 y 100</translation>
    </message>
</context>
<context>
    <name>tinqua::picker::PickerArea</name>
    <message>
        <source>Saturation and brightness field</source>
        <translation>Campo de saturación y brillo</translation>
    </message>
    <message>
        <source>Hue strip</source>
        <translation>Barra de tono</translation>
    </message>
    <message>
        <source>Hue and brightness field</source>
        <translation>Campo de tono y brillo</translation>
    </message>
    <message>
        <source>Saturation strip</source>
        <translation>Barra de saturación</translation>
    </message>
    <message>
        <source>Hue and saturation field</source>
        <translation>Campo de tono y saturación</translation>
    </message>
    <message>
        <source>Brightness strip</source>
        <translation>Barra de brillo</translation>
    </message>
    <message>
        <source>Color field</source>
        <translation>Campo de color</translation>
    </message>
    <message>
        <source>Color strip</source>
        <translation>Barra de color</translation>
    </message>
    <message>
        <source>Hue %1</source>
        <translation>Tono %1</translation>
    </message>
    <message>
        <source>Saturation %1</source>
        <translation>Saturación %1</translation>
    </message>
    <message>
        <source>Brightness %1</source>
        <translation>Brillo %1</translation>
    </message>
    <message>
        <source>Saturation %1, brightness %2</source>
        <translation>Saturación %1, brillo %2</translation>
    </message>
    <message>
        <source>Hue %1, brightness %2</source>
        <translation>Tono %1, brillo %2</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Tono %1, saturación %2</translation>
    </message>
</context>
<context>
    <name>tinqua::platform::ScreenColorPicker</name>
    <message>
        <source>Picking screen colors needs the desktop portal (xdg-desktop-portal) with the backend for your desktop: xdg-desktop-portal-gnome on GNOME, xdg-desktop-portal-kde on KDE Plasma, or xdg-desktop-portal-wlr together with xdg-desktop-portal-gtk on wlroots desktops such as sway.</source>
        <translation>Para tomar colores de la pantalla se necesita el portal de escritorio (xdg-desktop-portal) con el motor de su escritorio: xdg-desktop-portal-gnome en GNOME, xdg-desktop-portal-kde en KDE Plasma, o xdg-desktop-portal-wlr junto con xdg-desktop-portal-gtk en escritorios basados en wlroots, como sway.</translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::DragTools</name>
    <message>
        <source>%1 Install it, log in again and try once more.</source>
        <translation>%1 Instálelo, vuelva a iniciar sesión e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>tinqua::sampling::OneShotPick</name>
    <message>
        <source>Picking needs an X11 or Wayland session; this window system has none.</source>
        <translation>Para tomar colores se necesita una sesión X11 o Wayland; este sistema de ventanas no la tiene.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard; nothing was picked.</source>
        <translation>Otro programa retiene el puntero o el teclado; no se ha tomado ningún color.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker gave no answer in time; nothing was picked.</source>
        <translation>El selector de colores del escritorio no respondió a tiempo; no se ha tomado ningún color.</translation>
    </message>
    <message>
        <source>The desktop&apos;s color picker failed: %1</source>
        <translation>Falló el selector de colores del escritorio: %1</translation>
    </message>
    <message>
        <source>The pixel under the pointer could not be read.</source>
        <translation>No se pudo leer el píxel bajo el puntero.</translation>
    </message>
</context>
<context>
    <name>tinqua::scheme::frmColorScheme</name>
    <message>
        <source>Color Scheme</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Color seleccionado</translation>
    </message>
    <message>
        <source>Grey scale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Complimentary color</source>
        <translation>Color complementario</translation>
    </message>
    <message>
        <source>Close note</source>
        <translation>Cerrar nota</translation>
    </message>
    <message>
        <source>Export Colors...</source>
        <translation>Exportar colores...</translation>
    </message>
</context>
<context>
    <name>tinqua::widgets::ColorVision</name>
    <message>
        <source>Normal vision</source>
        <translation>Visión normal</translation>
    </message>
    <message>
        <source>Protanopia (red-blind)</source>
        <translation>Protanopía (ceguera al rojo)</translation>
    </message>
    <message>
        <source>Deuteranopia (green-blind)</source>
        <translation>Deuteranopía (ceguera al verde)</translation>
    </message>
    <message>
        <source>Tritanopia (blue-blind)</source>
        <translation>Tritanopía (ceguera al azul)</translation>
    </message>
    <message>
        <source>Achromatopsia (no color)</source>
        <translation>Acromatopsia (sin colores)</translation>
    </message>
</context>
</TS>
