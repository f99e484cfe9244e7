<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Made by the Corvana team: open the authors&apos; page</source>
        <translation>Hecho por el equipo de Corvana: abrir la página de los autores</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar los ajustes</translation>
    </message>
    <message>
        <source>Set the default settings</source>
        <translation>Restablecer los ajustes predeterminados</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Anchura en píxeles</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Altura en píxeles</translation>
    </message>
    <message>
        <source>Open the authors&apos; page</source>
        <translation>Abrir la página de los autores</translation>
    </message>
    <message>
        <source>Open the project&apos;s page</source>
        <translation>Abrir la página del proyecto</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CalibrationBoxes</name>
    <message>
        <source>less than 0.01</source>
        <translation>menos de 0.01</translation>
    </message>
    <message>
        <source>Select points</source>
        <translation>Elija los puntos</translation>
    </message>
    <message>
        <source>To calibrate, please select the corners of your screen 

Press &apos;ENTER&apos; to save config or &apos;R&apos; to reset points

Press &apos;A&apos; to find the screen automatically

Press &apos;ESC&apos; to give up the calibration</source>
        <translation>Para calibrar, haga clic en las esquinas de su pantalla

Pulse &apos;INTRO&apos; para guardar o &apos;R&apos; para borrar los puntos

Pulse &apos;A&apos; para encontrar la pantalla automáticamente

Pulse &apos;ESC&apos; para cancelar la calibración</translation>
    </message>
    <message>
        <source>Screen not found</source>
        <translation>Pantalla no encontrada</translation>
    </message>
    <message>
        <source>These corners do not outline a screen. Click the four corners of the display again.</source>
        <translation>Estas esquinas no delimitan una pantalla. Haga clic de nuevo en las cuatro esquinas de la pantalla.</translation>
    </message>
    <message>
        <source>Select a masking method</source>
        <translation>Elija un método de máscara</translation>
    </message>
    <message>
        <source>Would you like to automatically generate a mask?
The automatic mask is made for a blue light.

Press &apos;No&apos; to manually create a mask, or to learn the colour of a light of any other colour there with &apos;L&apos;.

If unsure with a blue light, automatic mask generation is recommended</source>
        <translation>¿Desea generar la máscara automáticamente?
La máscara automática está hecha para una luz azul.

Elija &apos;No&apos; para crear la máscara a mano, o para aprender allí con &apos;L&apos; el color de una luz de cualquier otro color.

Si duda, con una luz azul se recomienda la máscara automática</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Hold the light in front of the camera and move the trackbars in &apos;Create Mask&apos; until only the light stays in &apos;Windows&apos;:
- Lower H and Upper H: the range of the light&apos;s hue (its colour);
- Lower S and Upper S: the range of its saturation (how strong the colour is);
- Lower V and Upper V: the range of its value (how bright it is).

Press &apos;ENTER&apos; to save the mask, &apos;ESC&apos; to give up the calibration.

To learn the colour of your light, keep it off the screen and press &apos;L&apos;, then hold it still on the screen while &apos;Create Mask&apos; counts down.</source>
        <translation>Sostenga la luz delante de la cámara y mueva los controles de &apos;Create Mask&apos; hasta que solo la luz quede en &apos;Windows&apos;:
- Lower H y Upper H: el rango del tono de la luz (su color);
- Lower S y Upper S: el rango de su saturación (lo intenso que es el color);
- Lower V y Upper V: el rango de su valor (lo brillante que es).

&apos;INTRO&apos; guarda la máscara, &apos;ESC&apos; cancela la calibración.

Para aprender el color de su luz, manténgala fuera de la pantalla y pulse &apos;L&apos;; luego manténgala quieta sobre la pantalla mientras &apos;Create Mask&apos; cuenta hacia atrás.</translation>
    </message>
    <message>
        <source>Nothing in the camera picture changed when the count ended: the light was not on the screen, or the camera does not see that part of it.

Press &apos;L&apos; with the light off the screen, then hold it on the screen, in the camera&apos;s view, until the count in &apos;Create Mask&apos; ends.</source>
        <translation>Nada cambió en la imagen de la cámara al terminar la cuenta: la luz no estaba en la pantalla, o la cámara no ve esa parte de ella.

Pulse &apos;L&apos; con la luz fuera de la pantalla y luego manténgala sobre la pantalla, a la vista de la cámara, hasta que termine la cuenta de &apos;Create Mask&apos;.</translation>
    </message>
    <message>
        <source>Much more than a small spot changed in the camera picture: the camera, the screen&apos;s picture or a hand moved while the colour was learned.

Keep the camera and the screen still, let only the light come in, and press &apos;L&apos; again.</source>
        <translation>Cambió mucho más que una pequeña mancha en la imagen de la cámara: la cámara, la imagen de la pantalla o una mano se movió mientras se aprendía el color.

Mantenga quietas la cámara y la pantalla, deje entrar solo la luz y pulse &apos;L&apos; de nuevo.</translation>
    </message>
    <message>
        <source>The spot that changed is white or dark, with too little colour: the camera sees the light too bright or too faint.

Hold the light a little farther from the screen or nearer to it, and press &apos;L&apos; again.</source>
        <translation>La mancha que cambió es blanca u oscura, con muy poco color: la cámara ve la luz demasiado brillante o demasiado débil.

Sostenga la luz un poco más lejos de la pantalla o más cerca, y pulse &apos;L&apos; de nuevo.</translation>
    </message>
    <message>
        <source>No light found</source>
        <translation>No se encontró la luz</translation>
    </message>
    <message>
        <source>Light learned</source>
        <translation>Luz aprendida</translation>
    </message>
    <message>
        <source>The light&apos;s colour range matches %1 % of the camera picture.
Press &apos;ENTER&apos; to save the mask, or &apos;L&apos; to learn it again.</source>
        <translation>El rango de color de la luz coincide con el %1 % de la imagen de la cámara.
Pulse &apos;INTRO&apos; para guardar la máscara, o &apos;L&apos; para aprenderla de nuevo.</translation>
    </message>
    <message>
        <source>%1
Create the mask again.</source>
        <translation>%1
Vuelva a crear la máscara.</translation>
    </message>
    <message>
        <source>Check the colour range</source>
        <translation>Compruebe el rango de color</translation>
    </message>
    <message>
        <source>The colour range matches %1 % of the camera picture, not just the light. Tracking would jump to those places. Save the profile anyway?</source>
        <translation>El rango de color coincide con el %1 % de la imagen de la cámara, no solo con la luz. El seguimiento saltaría a esos lugares. ¿Guardar el perfil de todos modos?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar el perfil</translation>
    </message>
    <message>
        <source>Do you want to save this profile?</source>
        <translation>¿Desea guardar este perfil?</translation>
    </message>
</context>
<context>
    <name>CalibrationCheck</name>
    <message>
        <source>There are %1 corners, not four.</source>
        <translation>Hay %1 esquinas, no cuatro.</translation>
    </message>
    <message>
        <source>Two corners are the same point.</source>
        <translation>Dos esquinas son el mismo punto.</translation>
    </message>
    <message>
        <source>Three corners lie on one line.</source>
        <translation>Tres esquinas están en una misma línea.</translation>
    </message>
    <message>
        <source>The outline of the corners crosses itself or bends inwards.</source>
        <translation>El contorno de las esquinas se cruza consigo mismo o se dobla hacia dentro.</translation>
    </message>
    <message>
        <source>The lower %1 bound is %2, outside 0 to %3.</source>
        <translation>El límite inferior de %1 es %2, fuera de 0 a %3.</translation>
    </message>
    <message>
        <source>The upper %1 bound is %2, outside 0 to %3.</source>
        <translation>El límite superior de %1 es %2, fuera de 0 a %3.</translation>
    </message>
    <message>
        <source>The lower %1 bound (%2) lies above the upper %1 bound (%3), so the colour range matches nothing.</source>
        <translation>El límite inferior de %1 (%2) está por encima del límite superior de %1 (%3), así que el rango de color no coincide con nada.</translation>
    </message>
</context>
<context>
    <name>CalibrationLauncher</name>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The new profile was not saved; the previous one stays in use.</source>
        <translation>El perfil nuevo no se guardó; se sigue usando el anterior.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Calibration Process Aborted</source>
        <translation>Calibración cancelada</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>CALIBRACIÓN</translation>
    </message>
</context>
<context>
    <name>CameraProblem</name>
    <message>
        <source>camera device 0</source>
        <translation>dispositivo de cámara 0</translation>
    </message>
    <message>
        <source>camera device %1</source>
        <translation>dispositivo de cámara %1</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot;</source>
        <translation>cámara «%1»</translation>
    </message>
    <message>
        <source>Corvana may not open the camera %1: your user is not in the &quot;video&quot; group.
Add it with the command
    sudo adduser $USER video
then log out and in again, and click %2 again.</source>
        <translation>Corvana no tiene permiso para abrir la cámara %1: su usuario no está en el grupo «video».
Añádalo con la orden
    sudo adduser $USER video
luego cierre la sesión, vuelva a entrar y haga clic de nuevo en %2.</translation>
    </message>
    <message>
        <source>The camera %1 is in use by another program.
Close that program, then click %2 again.</source>
        <translation>La cámara %1 la está usando otro programa.
Cierre ese programa y haga clic de nuevo en %2.</translation>
    </message>
    <message>
        <source>%1 is not a camera: it gives no video.</source>
        <translation>%1 no es una cámara: no da vídeo.</translation>
    </message>
    <message>
        <source>%1 is not a camera picture (a camera&apos;s other device node); choose the camera itself.</source>
        <translation>%1 no es una imagen de cámara (otro nodo de dispositivo de una cámara); elija la cámara misma.</translation>
    </message>
    <message>
        <source>There is no camera %1 any more: it was unplugged.</source>
        <translation>Ya no está la cámara %1: se ha desconectado.</translation>
    </message>
    <message>
        <source>There is no camera number %1 (%2).
Connect the camera, then click %3 again.</source>
        <translation>No hay ninguna cámara número %1 (%2).
Conecte la cámara y haga clic de nuevo en %3.</translation>
    </message>
    <message>
        <source>There is no camera %1.
Connect the camera, then click %2 again.</source>
        <translation>No hay ninguna cámara %1.
Conecte la cámara y haga clic de nuevo en %2.</translation>
    </message>
    <message>
        <source>The %1 gave no picture.
Check that it is connected and not in use by another program, then click %2 again.</source>
        <translation>No llegó ninguna imagen de %1.
Compruebe que el dispositivo está conectado y que ningún otro programa lo usa, y haga clic de nuevo en %2.</translation>
    </message>
    <message>
        <source>Corvana may not look into the folder of &quot;%1&quot;.</source>
        <translation>Corvana no tiene permiso para mirar en la carpeta de «%1».</translation>
    </message>
    <message>
        <source>Corvana may not read the file &quot;%1&quot;.</source>
        <translation>Corvana no tiene permiso para leer el archivo «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty: it holds no video.</source>
        <translation>El archivo «%1» está vacío: no contiene ningún vídeo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a video that Corvana can read.</source>
        <translation>El archivo «%1» no es un vídeo que Corvana pueda leer.</translation>
    </message>
</context>
<context>
    <name>CameraSource</name>
    <message>
        <source>
Corvana opens a camera by its number (0, 1, ...) or its device (/dev/video0), a video file, or a stream at an http://, https:// or rtsp:// address.</source>
        <translation>
Corvana abre una cámara por su número (0, 1, ...) o su dispositivo (/dev/video0), un archivo de vídeo o una emisión en una dirección http://, https:// o rtsp://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a video.</source>
        <translation>«%1» es una carpeta, no un vídeo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a camera nor a video file.</source>
        <translation>«%1» no es ni una cámara ni un archivo de vídeo.</translation>
    </message>
    <message>
        <source>Corvana does not open &quot;%1&quot;: it takes no such address.</source>
        <translation>Corvana no abre «%1»: no admite ese tipo de dirección.</translation>
    </message>
    <message>
        <source>There is no camera or video file &quot;%1&quot;.</source>
        <translation>No hay ninguna cámara ni archivo de vídeo «%1».</translation>
    </message>
</context>
<context>
    <name>CameraView</name>
    <message>
        <source>The screen fills %1 % of the camera picture: move the camera closer</source>
        <translation>La pantalla ocupa el %1 % de la imagen de la cámara: acerque la cámara</translation>
    </message>
    <message>
        <source>The screen fills %1 % of the camera picture</source>
        <translation>La pantalla ocupa el %1 % de la imagen de la cámara</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>No calibration yet: the outline shows once one is saved</source>
        <translation>Aún no hay calibración: el contorno aparece en cuanto se guarde una</translation>
    </message>
    <message>
        <source>exposure</source>
        <translation>la exposición</translation>
    </message>
    <message>
        <source>white balance</source>
        <translation>el balance de blancos</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>el enfoque</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>A recording: shown with the exposure it was made with</source>
        <translation>Una grabación: se muestra con la exposición con que se hizo</translation>
    </message>
    <message>
        <source>Exposure %1 ms - yellow pixels are at full brightness</source>
        <translation>Exposición %1 ms - los píxeles amarillos están a pleno brillo</translation>
    </message>
    <message>
        <source>This camera keeps its own %1</source>
        <translation>Esta cámara mantiene por sí misma %1</translation>
    </message>
</context>
<context>
    <name>CameraViewLauncher</name>
    <message>
        <source>%1
The camera view was not opened.</source>
        <translation>%1
No se abrió la vista de la cámara.</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Vista de la cámara</translation>
    </message>
    <message>
        <source>The %1 gave no picture.
Check that it is connected and not in use by another program.</source>
        <translation>No llegó ninguna imagen de %1.
Compruebe que el dispositivo está conectado y que ningún otro programa lo usa.</translation>
    </message>
    <message>
        <source>The camera view stopped: %1</source>
        <translation>La vista de la cámara se detuvo: %1</translation>
    </message>
    <message>
        <source>The exposure was not saved.</source>
        <translation>La exposición no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Getting started. Your light is the mouse: a webcam watches the screen and the pointer follows. 1. &gt;&gt; CALIBRATION: click the four corners of your screen in the camera picture, then choose the light&apos;s colour. 2. &gt;&gt; START: move the light over the screen: the mouse follows it and holds the left button down (drag mode). 3. Hold still, or come in from an edge: rest the light to switch drag and draw mode. Edges can hover or click: choose which under &gt;&gt; SETTINGS. ESC stops tracking from any window on X11; so does the tray&apos;s &quot;Stop tracking&quot;. On Wayland: ESC while a Corvana window has the focus, the tray&apos;s &quot;Stop tracking&quot;, or the desktop&apos;s sharing indicator.</source>
        <translation>Primeros pasos. Su luz es el ratón: una webcam mira la pantalla y el puntero la sigue. 1. &gt;&gt; CALIBRACIÓN: haga clic en las cuatro esquinas de su pantalla en la imagen de la cámara y elija el color de la luz. 2. &gt;&gt; INICIAR: mueva la luz por la pantalla: el ratón la sigue y mantiene pulsado el botón izquierdo (arrastrar). 3. Quieta, o entrando por un borde: deje la luz quieta para cambiar de modo; los bordes pueden pasar encima o hacer clic: ver &gt;&gt; AJUSTES. ESC detiene el seguimiento desde cualquier ventana en X11; también &quot;Detener el seguimiento&quot; de la bandeja. En Wayland: ESC mientras una ventana de Corvana tiene el foco, &quot;Detener el seguimiento&quot; o el indicador de compartir.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&gt;&gt; START</source>
        <translation>&gt;&gt; INICIAR</translation>
    </message>
    <message>
        <source>&gt;&gt; CALIBRATION</source>
        <translation>&gt;&gt; CALIBRACIÓN</translation>
    </message>
    <message>
        <source>&gt;&gt; SETTINGS</source>
        <translation>&gt;&gt; AJUSTES</translation>
    </message>
    <message>
        <source>&gt;&gt; MORE INFO</source>
        <translation>&gt;&gt; MÁS INFORMACIÓN</translation>
    </message>
    <message>
        <source>Made by the Corvana team</source>
        <translation>Hecho por el equipo de Corvana</translation>
    </message>
    <message>
        <source>Calibration in progress...</source>
        <translation>Calibración en curso…</translation>
    </message>
</context>
<context>
    <name>MaskWindows</name>
    <message>
        <source>Move the trackbars until only the light stays in &apos;Windows&apos;.
To learn the light&apos;s colour: keep the light off the screen and press &apos;L&apos;, then hold the light still on the screen while this window counts down.
&apos;ENTER&apos; saves the mask, &apos;ESC&apos; gives up.</source>
        <translation>Mueva los controles deslizantes hasta que solo la luz quede en &apos;Windows&apos;.
Para aprender el color de la luz: mantenga la luz fuera de la pantalla y pulse &apos;L&apos;; luego mantenga la luz quieta sobre la pantalla mientras esta ventana cuenta hacia atrás.
&apos;INTRO&apos; guarda la máscara, &apos;ESC&apos; cancela.</translation>
    </message>
    <message>
        <source>Hold the light still on the screen: its colour is learned in %1 frames.
&apos;ENTER&apos; learns it at once, &apos;ESC&apos; gives up.</source>
        <translation>Mantenga la luz quieta sobre la pantalla: su color se aprende en %1 fotogramas.
&apos;INTRO&apos; lo aprende al instante, &apos;ESC&apos; cancela.</translation>
    </message>
    <message>
        <source>hold the light still on the screen: %1</source>
        <translation>mantenga la luz quieta sobre la pantalla: %1</translation>
    </message>
</context>
<context>
    <name>MoreInfoPage</name>
    <message>
        <source>Corvana %1

Turns a display into a touch surface with a webcam and a coloured light.

Free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later).

Its source code is on the project&apos;s page, %2.</source>
        <translation>Corvana %1

Convierte una pantalla en una superficie táctil con una webcam y una luz de color.

Software libre: puede compartirlo y modificarlo según la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).

Su código fuente está en la página del proyecto, %2.</translation>
    </message>
    <message>
        <source>No web browser opened. The address, to copy:
%1</source>
        <translation>No se abrió ningún navegador web. La dirección, para copiarla:
%1</translation>
    </message>
</context>
<context>
    <name>Mouse</name>
    <message>
        <source>(DISPLAY is not set)</source>
        <translation>(DISPLAY no está definido)</translation>
    </message>
    <message>
        <source>Cannot open the X display %1 to move the mouse.</source>
        <translation>No se puede abrir la pantalla X %1 para mover el ratón.</translation>
    </message>
    <message>
        <source>The X display %1 has no XTest extension, so the mouse cannot be moved.</source>
        <translation>La pantalla X %1 no tiene la extensión XTest, así que no se puede mover el ratón.</translation>
    </message>
</context>
<context>
    <name>Portal</name>
    <message>
        <source>The desktop closed Corvana&apos;s remote-control session, so the pointer cannot be moved any more.</source>
        <translation>El escritorio cerró la sesión de control remoto de Corvana, así que ya no se puede mover el puntero.</translation>
    </message>
    <message>
        <source>No desktop portal answers on the session bus (org.freedesktop.portal.Desktop), so Corvana cannot move the pointer on this Wayland desktop. Install xdg-desktop-portal and your desktop&apos;s portal (xdg-desktop-portal-gnome or xdg-desktop-portal-kde).</source>
        <translation>Ningún portal del escritorio responde en el bus de sesión (org.freedesktop.portal.Desktop), así que Corvana no puede mover el puntero en este escritorio Wayland. Instale xdg-desktop-portal y el portal de su escritorio (xdg-desktop-portal-gnome o xdg-desktop-portal-kde).</translation>
    </message>
    <message>
        <source>The desktop portal has no RemoteDesktop interface, so it cannot let Corvana move the pointer. Install your desktop&apos;s portal (xdg-desktop-portal-gnome or xdg-desktop-portal-kde).</source>
        <translation>El portal del escritorio no tiene la interfaz RemoteDesktop, así que no puede dejar que Corvana mueva el puntero. Instale el portal de su escritorio (xdg-desktop-portal-gnome o xdg-desktop-portal-kde).</translation>
    </message>
    <message>
        <source>while asking for its RemoteDesktop version</source>
        <translation>al preguntar su versión de RemoteDesktop</translation>
    </message>
    <message>
        <source>Cannot save the desktop&apos;s permission in %1: %2</source>
        <translation>No se puede guardar el permiso del escritorio en %1: %2</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus, so the desktop portal cannot be asked to move the pointer.</source>
        <translation>No hay bus de sesión D-Bus, así que no se puede pedir al portal del escritorio que mueva el puntero.</translation>
    </message>
    <message>
        <source>while creating the remote-control session</source>
        <translation>al crear la sesión de control remoto</translation>
    </message>
    <message>
        <source>The desktop portal created a remote-control session but did not say which.</source>
        <translation>El portal del escritorio creó una sesión de control remoto pero no dijo cuál.</translation>
    </message>
    <message>
        <source>while choosing the pointer to control</source>
        <translation>al elegir el puntero que controlar</translation>
    </message>
    <message>
        <source>while choosing the screen</source>
        <translation>al elegir la pantalla</translation>
    </message>
    <message>
        <source>while asking you to allow control of the pointer</source>
        <translation>al pedirle que permita controlar el puntero</translation>
    </message>
    <message>
        <source>The desktop allowed no control of the pointer, so Corvana cannot move it.</source>
        <translation>El escritorio no permitió controlar el puntero, así que Corvana no puede moverlo.</translation>
    </message>
    <message>
        <source>The desktop shared no screen, and the pointer cannot be placed without one.</source>
        <translation>El escritorio no compartió ninguna pantalla, y sin una no se puede colocar el puntero.</translation>
    </message>
    <message>
        <source>while moving the pointer</source>
        <translation>al mover el puntero</translation>
    </message>
    <message>
        <source>The desktop portal left the session bus %1: %2</source>
        <translation>El portal del escritorio abandonó el bus de sesión %1: %2</translation>
    </message>
    <message>
        <source>The desktop portal failed %1: %2</source>
        <translation>El portal del escritorio falló %1: %2</translation>
    </message>
    <message>
        <source>The desktop portal left the session bus %1.</source>
        <translation>El portal del escritorio abandonó el bus de sesión %1.</translation>
    </message>
    <message>
        <source>The desktop gave no answer within %1 seconds %2.</source>
        <translation>El escritorio no respondió en %1 segundos %2.</translation>
    </message>
    <message>
        <source>The request was refused %1: Corvana may not control the pointer of this desktop.</source>
        <translation>La solicitud fue rechazada %1: Corvana no puede controlar el puntero de este escritorio.</translation>
    </message>
    <message>
        <source>The desktop ended the request %1 without granting control of the pointer.</source>
        <translation>El escritorio terminó la solicitud %1 sin conceder el control del puntero.</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>The corners of the profile lie outside the camera picture (%1 x %2); calibrate again with this camera.</source>
        <translation>Las esquinas del perfil quedan fuera de la imagen de la cámara (%1 x %2); vuelva a calibrar con esta cámara.</translation>
    </message>
    <message>
        <source>The corners of the profile cannot be used: %1</source>
        <translation>Las esquinas del perfil no se pueden usar: %1</translation>
    </message>
    <message>
        <source>The corners of the profile give no usable mapping of the camera picture.</source>
        <translation>Las esquinas del perfil no dan una correspondencia utilizable de la imagen de la cámara.</translation>
    </message>
    <message>
        <source>Unexpected Error.

%1</source>
        <translation>Error inesperado.

%1</translation>
    </message>
</context>
<context>
    <name>RunChoices</name>
    <message>
        <source>The monitor &quot;%1&quot; chosen for tracking is not connected (the monitors now are %2).
Connect it, or choose another monitor on the settings page.</source>
        <translation>El monitor «%1» elegido para el seguimiento no está conectado (ahora los monitores son %2).
Conéctelo o elija otro monitor en la página de ajustes.</translation>
    </message>
    <message>
        <source>The camera chosen on the settings page (%1) is not connected.
Connect it, or choose another camera on the settings page.</source>
        <translation>La cámara elegida en la página de ajustes (%1) no está conectada.
Conéctela o elija otra cámara en la página de ajustes.</translation>
    </message>
</context>
<context>
    <name>SaveChangesBox</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>ScreenFinder</name>
    <message>
        <source>The screen was not found in the camera picture. Point the camera at the whole screen and press &apos;A&apos; again, or click the four corners.</source>
        <translation>No se encontró la pantalla en la imagen de la cámara. Apunte la cámara a toda la pantalla y pulse &apos;A&apos; de nuevo, o haga clic en las cuatro esquinas.</translation>
    </message>
    <message>
        <source>The screen is too small in the camera picture to find its corners. Bring the camera closer and press &apos;A&apos; again, or click the four corners.</source>
        <translation>La pantalla es demasiado pequeña en la imagen de la cámara para encontrar sus esquinas. Acerque la cámara y pulse &apos;A&apos; de nuevo, o haga clic en las cuatro esquinas.</translation>
    </message>
    <message>
        <source>The screen looks too dark in the camera picture to find it. Turn the screen brighter and press &apos;A&apos; again, or click the four corners.</source>
        <translation>La pantalla se ve demasiado oscura en la imagen de la cámara para encontrarla. Suba el brillo de la pantalla y pulse &apos;A&apos; de nuevo, o haga clic en las cuatro esquinas.</translation>
    </message>
    <message>
        <source>The camera sees the screen turned on its side or upside down, and Corvana maps it only upright. Turn the camera and press &apos;A&apos; again.</source>
        <translation>La cámara ve la pantalla girada de lado o boca abajo, y Corvana solo la asigna en posición vertical. Gire la cámara y pulse &apos;A&apos; de nuevo.</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>right of %1</source>
        <translation>a la derecha de %1</translation>
    </message>
    <message>
        <source>left of %1</source>
        <translation>a la izquierda de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>debajo de %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>encima de %1</translation>
    </message>
    <message>
        <source>overlapping %1</source>
        <translation>se solapa con %1</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>principal</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>Change resolution</source>
        <translation>Cambiar la resolución</translation>
    </message>
    <message>
        <source>%1 — not connected</source>
        <translation>%1 — no conectado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Whole desktop, from its top-left corner</source>
        <translation>Todo el escritorio, desde su esquina superior izquierda</translation>
    </message>
    <message>
        <source>camera device 0</source>
        <translation>dispositivo de cámara 0</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Vista de la cámara</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (desde %2)</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>Enables dark mode - requires restart</source>
        <translation>Activa el modo oscuro - requiere reiniciar</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Run on startup using saved profile - requires restart</source>
        <translation>Ejecutar al inicio con el perfil guardado - requiere reiniciar</translation>
    </message>
    <message>
        <source>Minimize to system tray when closed - requires restart</source>
        <translation>Minimizar en la bandeja del sistema al cerrar - requiere reiniciar</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Steadiness:</source>
        <translation>Estabilidad:</translation>
    </message>
    <message>
        <source>Pointer steadiness</source>
        <translation>Estabilidad del puntero</translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Changes have been saved.
Please restart to apply changes.</source>
        <translation>Los cambios se han guardado.
Reinicie para aplicarlos.</translation>
    </message>
    <message>
        <source>

The old text of %1 could not be read (%2), so it was written afresh. Its old text is kept in %3.</source>
        <translation>

El texto anterior de %1 no se pudo leer (%2), así que se escribió de nuevo. Su texto anterior se guarda en %3.</translation>
    </message>
    <message>
        <source>Invalid Resolution</source>
        <translation>Resolución no válida</translation>
    </message>
    <message>
        <source>Resolution not valid.

Please re-enter the width and height of your monitor</source>
        <translation>La resolución no es válida.

Vuelva a introducir la anchura y la altura de su monitor</translation>
    </message>
    <message>
        <source>From an edge:</source>
        <translation>Desde un borde:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Pasar por encima</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>What a touch from beyond the left edge does</source>
        <translation>Lo que hace un toque que llega desde más allá del borde izquierdo</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>What a touch from beyond the right edge does</source>
        <translation>Lo que hace un toque que llega desde más allá del borde derecho</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>What a touch from beyond the top edge does</source>
        <translation>Lo que hace un toque que llega desde más allá del borde superior</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>What a touch from beyond the bottom edge does</source>
        <translation>Lo que hace un toque que llega desde más allá del borde inferior</translation>
    </message>
    <message>
        <source>Camera exposure</source>
        <translation>Exposición de la cámara</translation>
    </message>
    <message>
        <source>Find the light by its white core</source>
        <translation>Buscar la luz por su núcleo blanco</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Corvana cannot make its socket %1: %2.</source>
        <translation>Corvana no puede crear su socket %1: %2.</translation>
    </message>
    <message>
        <source>Corvana may not write in its configuration folder %1, so it cannot make its lock file there.
Check the folder&apos;s owner and permissions.</source>
        <translation>Corvana no tiene permiso para escribir en su carpeta de configuración %1, así que no puede crear allí su archivo de bloqueo.
Compruebe el propietario y los permisos de la carpeta.</translation>
    </message>
    <message>
        <source>Corvana could not make its lock file in the configuration folder %1.</source>
        <translation>Corvana no pudo crear su archivo de bloqueo en la carpeta de configuración %1.</translation>
    </message>
    <message>
        <source>Corvana could not make its lock file in the configuration folder %1: %2.</source>
        <translation>Corvana no pudo crear su archivo de bloqueo en la carpeta de configuración %1: %2.</translation>
    </message>
    <message>
        <source>The socket %1 is answered by a process whose account the system does not name.</source>
        <translation>En el socket %1 responde un proceso cuya cuenta el sistema no indica.</translation>
    </message>
    <message>
        <source>The socket %1 is answered by another account (user id %2).</source>
        <translation>En el socket %1 responde otra cuenta (id de usuario %2).</translation>
    </message>
    <message>
        <source>Corvana cannot use the folder %1 for its socket: %2.</source>
        <translation>Corvana no puede usar la carpeta %1 para su socket: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another account (user id %1)</source>
        <translation>pertenece a otra cuenta (id de usuario %1)</translation>
    </message>
    <message>
        <source>other accounts may use it</source>
        <translation>otras cuentas pueden usarla</translation>
    </message>
    <message>
        <source>Corvana does not trust the folder %1 with its socket: %2.</source>
        <translation>Corvana no confía su socket a la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>a socket of another account (user id %1)</source>
        <translation>un socket de otra cuenta (id de usuario %1)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>The place of Corvana&apos;s socket, %1, is taken by %2; Corvana leaves it alone.</source>
        <translation>El lugar del socket de Corvana, %1, lo ocupa %2; Corvana no lo toca.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>The sound file %1 is missing.</source>
        <translation>Falta el archivo de sonido %1.</translation>
    </message>
    <message>
        <source>Cannot start the MP3 decoder: %1</source>
        <translation>No se puede iniciar el decodificador MP3: %1</translation>
    </message>
    <message>
        <source>Cannot read the sound file %1: %2</source>
        <translation>No se puede leer el archivo de sonido %1: %2</translation>
    </message>
    <message>
        <source>The sound file %1 is not an MP3 file: %2</source>
        <translation>El archivo de sonido %1 no es un archivo MP3: %2</translation>
    </message>
    <message>
        <source>Cannot start the sound output.</source>
        <translation>No se puede iniciar la salida de sonido.</translation>
    </message>
    <message>
        <source>No sound device could be opened with %1: %2</source>
        <translation>No se pudo abrir ningún dispositivo de sonido con %1: %2</translation>
    </message>
    <message>
        <source>The sound device cannot play %1: %2</source>
        <translation>El dispositivo de sonido no puede reproducir %1: %2</translation>
    </message>
    <message>
        <source>The sound device stopped playing %1: %2</source>
        <translation>El dispositivo de sonido dejó de reproducir %1: %2</translation>
    </message>
    <message>
        <source>The sound file %1 is damaged: %2</source>
        <translation>El archivo de sonido %1 está dañado: %2</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Corvana is already tracking. Press ESC to stop it (or close its small &quot;Corvana&quot; window), then start it again.</source>
        <translation>Corvana ya está siguiendo la luz. Pulse ESC para detenerlo (o cierre su pequeña ventana «Corvana») y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>Corvana is already running for this configuration folder, but it does not answer.
Look for its window or its tray icon; if it no longer responds, end it and start Corvana again.</source>
        <translation>Corvana ya se está ejecutando para esta carpeta de configuración, pero no responde.
Busque su ventana o su icono en la bandeja; si ya no reacciona, ciérrelo y vuelva a iniciar Corvana.</translation>
    </message>
    <message>
        <source>Corvana is already running for this configuration folder, but it was not asked to show itself:
%1
Look for its window or its tray icon.</source>
        <translation>Corvana ya se está ejecutando para esta carpeta de configuración, pero no se le pidió que se mostrara:
%1
Busque su ventana o su icono en la bandeja.</translation>
    </message>
    <message>
        <source>Corvana&apos;s pictures, font and sounds are missing: the folder %1 is not there.
Install Corvana again.</source>
        <translation>Faltan las imágenes, la fuente y los sonidos de Corvana: la carpeta %1 no existe.
Vuelva a instalar Corvana.</translation>
    </message>
    <message>
        <source>%1
Corvana runs, but a second start cannot bring this window to the front.</source>
        <translation>%1
Corvana funciona, pero un segundo inicio no podrá traer esta ventana al frente.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>The file %1 could not be used (%2) and has been set back to its starting text.
The old text is kept in %3.</source>
        <translation>El archivo %1 no se podía usar (%2) y se ha restablecido a su texto inicial.
El texto anterior se guarda en %3.</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Stop tracking</source>
        <translation>Detener el seguimiento</translation>
    </message>
    <message>
        <source>Press ESC to stop tracking</source>
        <translation>Pulse ESC para detener el seguimiento</translation>
    </message>
    <message>
        <source>ESC is taken by another program:</source>
        <translation>ESC lo usa otro programa:</translation>
    </message>
    <message>
        <source>click Stop tracking below or</source>
        <translation>pulse Detener el seguimiento abajo o</translation>
    </message>
    <message>
        <source>use the tray&apos;s Stop tracking.</source>
        <translation>use Detener el seguimiento de la bandeja.</translation>
    </message>
    <message>
        <source>Opening the camera...</source>
        <translation>Abriendo la cámara…</translation>
    </message>
    <message>
        <source>Mode: DRAW</source>
        <translation>Modo: DIBUJAR</translation>
    </message>
    <message>
        <source>Mode: DRAG</source>
        <translation>Modo: ARRASTRAR</translation>
    </message>
    <message>
        <source>Light: seen</source>
        <translation>Luz: vista</translation>
    </message>
    <message>
        <source>Light: not seen</source>
        <translation>Luz: no vista</translation>
    </message>
    <message>
        <source>HOVER</source>
        <translation>PASAR ENCIMA</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DERECHO</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>CLIC CENTRAL</translation>
    </message>
    <message>
        <source>DOUBLE CLICK</source>
        <translation>DOBLE CLIC</translation>
    </message>
    <message>
        <source>Touch: %1</source>
        <translation>Toque: %1</translation>
    </message>
</context>
<context>
    <name>StopShortcut</name>
    <message>
        <source>Stop tracking</source>
        <translation>Detener el seguimiento</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>the file is larger than 64 KB</source>
        <translation>el archivo ocupa más de 64 KB</translation>
    </message>
    <message>
        <source>
Corvana keeps its settings and profile there; --config-dir names another.</source>
        <translation>
Corvana guarda allí sus ajustes y su perfil; --config-dir indica otra carpeta.</translation>
    </message>
    <message>
        <source>Cannot create the configuration folder %1: %2.</source>
        <translation>No se puede crear la carpeta de configuración %1: %2.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un archivo con ese nombre lo impide</translation>
    </message>
    <message>
        <source>Cannot write in the configuration folder %1: %2.</source>
        <translation>No se puede escribir en la carpeta de configuración %1: %2.</translation>
    </message>
    <message>
        <source>line %1 is empty</source>
        <translation>la línea %1 está vacía</translation>
    </message>
    <message>
        <source>line %1 holds neither &quot;points: &quot; nor &quot;maskparams: &quot;</source>
        <translation>la línea %1 no contiene ni &quot;points: &quot; ni &quot;maskparams: &quot;</translation>
    </message>
    <message>
        <source>the file has 1 line instead of 2</source>
        <translation>el archivo tiene 1 línea en lugar de 2</translation>
    </message>
    <message>
        <source>the file has %1 lines instead of 2</source>
        <translation>el archivo tiene %1 líneas en lugar de 2</translation>
    </message>
    <message>
        <source>Line %1 of the profile, %2, has no colon; expected &quot;points: ...&quot; or &quot;maskparams: ...&quot;.</source>
        <translation>La línea %1 del perfil, %2, no tiene dos puntos; se espera &quot;points: ...&quot; o &quot;maskparams: ...&quot;.</translation>
    </message>
    <message>
        <source>The profile has no &quot;%1&quot; line; expected a line &quot;%1: ...&quot;.</source>
        <translation>El perfil no tiene ninguna línea &quot;%1&quot;; se espera una línea &quot;%1: ...&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the corner text of the profile: %1.</source>
        <translation>No se puede leer el texto de las esquinas del perfil: %1.</translation>
    </message>
    <message>
        <source>Cannot read the corner text of the profile: corner %1 is %2; expected a pair [x, y] of whole numbers.</source>
        <translation>No se puede leer el texto de las esquinas del perfil: la esquina %1 es %2; se espera un par [x, y] de números enteros.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: %1.</source>
        <translation>No se puede leer el texto de los límites del perfil: %1.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: it holds 1 item; expected a lower and an upper bound.</source>
        <translation>No se puede leer el texto de los límites del perfil: contiene 1 elemento; se esperan un límite inferior y uno superior.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: it holds %1 items; expected a lower and an upper bound.</source>
        <translation>No se puede leer el texto de los límites del perfil: contiene %1 elementos; se esperan un límite inferior y uno superior.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: the lower bound is %1; expected three whole numbers (H, S, V) from 0 to 255.</source>
        <translation>No se puede leer el texto de los límites del perfil: el límite inferior es %1; se esperan tres números enteros (H, S, V) de 0 a 255.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: the upper bound is %1; expected three whole numbers (H, S, V) from 0 to 255.</source>
        <translation>No se puede leer el texto de los límites del perfil: el límite superior es %1; se esperan tres números enteros (H, S, V) de 0 a 255.</translation>
    </message>
    <message>
        <source>Cannot replace the old backup %1: %2</source>
        <translation>No se puede reemplazar la copia de seguridad anterior %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep the old text of %1 in %2: %3</source>
        <translation>No se puede guardar el texto anterior de %1 en %2: %3</translation>
    </message>
    <message>
        <source>dark or light</source>
        <translation>dark o light</translation>
    </message>
    <message>
        <source>a whole number of pixels</source>
        <translation>un número entero de píxeles</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a monitor&apos;s name</source>
        <translation>el nombre de un monitor</translation>
    </message>
    <message>
        <source>a camera&apos;s device path</source>
        <translation>la ruta de dispositivo de una cámara</translation>
    </message>
    <message>
        <source>a whole number from 0 to 100</source>
        <translation>un número entero de 0 a 100</translation>
    </message>
    <message>
        <source>the value %1 of &apos;%2&apos; is not %3</source>
        <translation>el valor %1 de &apos;%2&apos; no es %3</translation>
    </message>
    <message>
        <source>The settings file %1 has no %2 value.</source>
        <translation>El archivo de ajustes %1 no tiene valor %2.</translation>
    </message>
    <message>
        <source>The %1 value &quot;%2&quot; in %3 is not a whole number.</source>
        <translation>El valor %1 &quot;%2&quot; en %3 no es un número entero.</translation>
    </message>
    <message>
        <source>The %1 value &quot;%2&quot; in %3 is too large.</source>
        <translation>El valor %1 &quot;%2&quot; en %3 es demasiado grande.</translation>
    </message>
    <message>
        <source>line %1 holds only blanks</source>
        <translation>la línea %1 solo contiene espacios</translation>
    </message>
    <message>
        <source>line %1 has no colon</source>
        <translation>la línea %1 no tiene dos puntos</translation>
    </message>
    <message>
        <source>line %1 begins with %2, which is not one of the five keys</source>
        <translation>la línea %1 empieza por %2, que no es ninguna de las cinco claves</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; appears more than once</source>
        <translation>la clave &apos;%1&apos; aparece más de una vez</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; is missing</source>
        <translation>falta la clave &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>none, hover, right-click, middle-click or double-click</source>
        <translation>none, hover, right-click, middle-click o double-click</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on o off</translation>
    </message>
    <message>
        <source>a whole number from 1 to 333</source>
        <translation>un número entero de 1 a 333</translation>
    </message>
</context>
<context>
    <name>TrackingLauncher</name>
    <message>
        <source>Unexpected Error.
Click CALIBRATION to create a profile

%1</source>
        <translation>Error inesperado.
Haga clic en CALIBRACIÓN para crear un perfil

%1</translation>
    </message>
    <message>
        <source>%1
Tracking was not started.</source>
        <translation>%1
El seguimiento no se inició.</translation>
    </message>
    <message>
        <source>The camera stopped giving pictures: nothing came from the %1 for 5 seconds, so tracking has ended.
Check its cable, then click START again.</source>
        <translation>La cámara dejó de dar imágenes: no llegó nada de %1 durante 5 segundos, así que el seguimiento ha terminado.
Compruebe el cable y haga clic de nuevo en INICIAR.</translation>
    </message>
    <message>
        <source>%1
Tracking has ended.</source>
        <translation>%1
El seguimiento ha terminado.</translation>
    </message>
    <message>
        <source>No Profile Detected.
Click CALIBRATION to create a profile</source>
        <translation>No se encontró ningún perfil.
Haga clic en CALIBRACIÓN para crear un perfil</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
</context>
<context>
    <name>VisionLoader</name>
    <message>
        <source>Corvana cannot use the camera: %1
Calibration and tracking need it. Install Corvana again.</source>
        <translation>Corvana no puede usar la cámara: %1
La calibración y el seguimiento la necesitan. Vuelva a instalar Corvana.</translation>
    </message>
    <message>
        <source>its part %1 cannot be loaded (%2).</source>
        <translation>su parte %1 no se puede cargar (%2).</translation>
    </message>
    <message>
        <source>its part %1 cannot be loaded (no reason given).</source>
        <translation>su parte %1 no se puede cargar (sin motivo indicado).</translation>
    </message>
    <message>
        <source>its part %1 is not the one this program needs.</source>
        <translation>su parte %1 no es la que necesita este programa.</translation>
    </message>
</context>
<context>
    <name>shell::Tray</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation>Detener el seguimiento</translation>
    </message>
</context>
</TS>
