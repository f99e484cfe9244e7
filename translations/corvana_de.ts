<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Made by the Corvana team: open the authors&apos; page</source>
        <translation>Vom Corvana-Team: die Seite der Autoren öffnen</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Set the default settings</source>
        <translation>Standardeinstellungen setzen</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Höhe in Pixeln</translation>
    </message>
    <message>
        <source>Open the authors&apos; page</source>
        <translation>Die Seite der Autoren öffnen</translation>
    </message>
    <message>
        <source>Open the project&apos;s page</source>
        <translation>Die Projektseite öffnen</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CalibrationBoxes</name>
    <message>
        <source>less than 0.01</source>
        <translation>weniger als 0.01</translation>
    </message>
    <message>
        <source>Select points</source>
        <translation>Punkte wählen</translation>
    </message>
    <message>
        <source>To calibrate, please select the corners of your screen 

Press &apos;ENTER&apos; to save config or &apos;R&apos; to reset points

Press &apos;A&apos; to find the screen automatically

Press &apos;ESC&apos; to give up the calibration</source>
        <translation>Klicken Sie zum Kalibrieren die Ecken Ihres Bildschirms an

&apos;ENTER&apos; speichert die Einstellung, &apos;R&apos; setzt die Punkte zurück

&apos;A&apos; sucht den Bildschirm selbst

&apos;ESC&apos; bricht die Kalibrierung ab</translation>
    </message>
    <message>
        <source>Screen not found</source>
        <translation>Bildschirm nicht gefunden</translation>
    </message>
    <message>
        <source>These corners do not outline a screen. Click the four corners of the display again.</source>
        <translation>Diese Ecken umreißen keinen Bildschirm. Klicken Sie die vier Ecken des Bildschirms erneut an.</translation>
    </message>
    <message>
        <source>Select a masking method</source>
        <translation>Maskierungsverfahren wählen</translation>
    </message>
    <message>
        <source>Would you like to automatically generate a mask?
The automatic mask is made for a blue light.

Press &apos;No&apos; to manually create a mask, or to learn the colour of a light of any other colour there with &apos;L&apos;.

If unsure with a blue light, automatic mask generation is recommended</source>
        <translation>Soll die Maske automatisch erzeugt werden?
Die automatische Maske ist für ein blaues Licht gemacht.

Wählen Sie &apos;Nein&apos;, um die Maske von Hand zu erstellen oder dort mit &apos;L&apos; die Farbe eines Lichts beliebiger anderer Farbe zu lernen.

Im Zweifel ist bei einem blauen Licht die automatische Maske zu empfehlen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hold the light in front of the camera and move the trackbars in &apos;Create Mask&apos; until only the light stays in &apos;Windows&apos;:
- Lower H and Upper H: the range of the light&apos;s hue (its colour);
- Lower S and Upper S: the range of its saturation (how strong the colour is);
- Lower V and Upper V: the range of its value (how bright it is).

Press &apos;ENTER&apos; to save the mask, &apos;ESC&apos; to give up the calibration.

To learn the colour of your light, keep it off the screen and press &apos;L&apos;, then hold it still on the screen while &apos;Create Mask&apos; counts down.</source>
        <translation>Halten Sie das Licht vor die Kamera und verschieben Sie die Regler in &apos;Create Mask&apos;, bis in &apos;Windows&apos; nur noch das Licht bleibt:
- Lower H und Upper H: der Bereich des Farbtons des Lichts (seine Farbe);
- Lower S und Upper S: der Bereich seiner Sättigung (wie kräftig die Farbe ist);
- Lower V und Upper V: der Bereich seiner Helligkeit (wie hell es ist).

&apos;ENTER&apos; speichert die Maske, &apos;ESC&apos; bricht die Kalibrierung ab.

Um die Farbe Ihres Lichts zu lernen, halten Sie es vom Bildschirm fern und drücken &apos;L&apos;, dann halten Sie es ruhig auf den Bildschirm, während &apos;Create Mask&apos; herunterzählt.</translation>
    </message>
    <message>
        <source>Nothing in the camera picture changed when the count ended: the light was not on the screen, or the camera does not see that part of it.

Press &apos;L&apos; with the light off the screen, then hold it on the screen, in the camera&apos;s view, until the count in &apos;Create Mask&apos; ends.</source>
        <translation>Als der Countdown endete, hatte sich im Kamerabild nichts verändert: das Licht war nicht auf dem Bildschirm, oder die Kamera sieht diesen Teil nicht.

Drücken Sie &apos;L&apos;, während das Licht nicht auf dem Bildschirm ist, und halten Sie es dann im Blickfeld der Kamera auf den Bildschirm, bis der Countdown in &apos;Create Mask&apos; endet.</translation>
    </message>
    <message>
        <source>Much more than a small spot changed in the camera picture: the camera, the screen&apos;s picture or a hand moved while the colour was learned.

Keep the camera and the screen still, let only the light come in, and press &apos;L&apos; again.</source>
        <translation>Im Kamerabild hat sich viel mehr als ein kleiner Fleck verändert: die Kamera, das Bild des Bildschirms oder eine Hand hat sich bewegt, während die Farbe gelernt wurde.

Halten Sie Kamera und Bildschirm ruhig, lassen Sie nur das Licht hinein und drücken Sie erneut &apos;L&apos;.</translation>
    </message>
    <message>
        <source>The spot that changed is white or dark, with too little colour: the camera sees the light too bright or too faint.

Hold the light a little farther from the screen or nearer to it, and press &apos;L&apos; again.</source>
        <translation>Der veränderte Fleck ist weiß oder dunkel, mit zu wenig Farbe: die Kamera sieht das Licht zu hell oder zu schwach.

Halten Sie das Licht etwas weiter vom Bildschirm weg oder näher heran und drücken Sie erneut &apos;L&apos;.</translation>
    </message>
    <message>
        <source>No light found</source>
        <translation>Kein Licht gefunden</translation>
    </message>
    <message>
        <source>Light learned</source>
        <translation>Licht gelernt</translation>
    </message>
    <message>
        <source>The light&apos;s colour range matches %1 % of the camera picture.
Press &apos;ENTER&apos; to save the mask, or &apos;L&apos; to learn it again.</source>
        <translation>Der Farbbereich des Lichts trifft auf %1 % des Kamerabilds zu.
Drücken Sie &apos;ENTER&apos;, um die Maske zu speichern, oder &apos;L&apos;, um sie neu zu lernen.</translation>
    </message>
    <message>
        <source>%1
Create the mask again.</source>
        <translation>%1
Erstellen Sie die Maske neu.</translation>
    </message>
    <message>
        <source>Check the colour range</source>
        <translation>Farbbereich prüfen</translation>
    </message>
    <message>
        <source>The colour range matches %1 % of the camera picture, not just the light. Tracking would jump to those places. Save the profile anyway?</source>
        <translation>Der Farbbereich trifft auf %1 % des Kamerabilds zu, nicht nur auf das Licht. Die Verfolgung würde zu diesen Stellen springen. Das Profil trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Do you want to save this profile?</source>
        <translation>Möchten Sie dieses Profil speichern?</translation>
    </message>
</context>
<context>
    <name>CalibrationCheck</name>
    <message>
        <source>There are %1 corners, not four.</source>
        <translation>Es sind %1 Ecken, nicht vier.</translation>
    </message>
    <message>
        <source>Two corners are the same point.</source>
        <translation>Zwei Ecken sind derselbe Punkt.</translation>
    </message>
    <message>
        <source>Three corners lie on one line.</source>
        <translation>Drei Ecken liegen auf einer Linie.</translation>
    </message>
    <message>
        <source>The outline of the corners crosses itself or bends inwards.</source>
        <translation>Der Umriss der Ecken kreuzt sich selbst oder knickt nach innen ein.</translation>
    </message>
    <message>
        <source>The lower %1 bound is %2, outside 0 to %3.</source>
        <translation>Die untere %1-Grenze ist %2, außerhalb von 0 bis %3.</translation>
    </message>
    <message>
        <source>The upper %1 bound is %2, outside 0 to %3.</source>
        <translation>Die obere %1-Grenze ist %2, außerhalb von 0 bis %3.</translation>
    </message>
    <message>
        <source>The lower %1 bound (%2) lies above the upper %1 bound (%3), so the colour range matches nothing.</source>
        <translation>Die untere %1-Grenze (%2) liegt über der oberen %1-Grenze (%3), daher passt der Farbbereich auf nichts.</translation>
    </message>
</context>
<context>
    <name>CalibrationLauncher</name>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The new profile was not saved; the previous one stays in use.</source>
        <translation>Das neue Profil wurde nicht gespeichert; das bisherige bleibt in Gebrauch.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Calibration Process Aborted</source>
        <translation>Kalibrierung abgebrochen</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>KALIBRIERUNG</translation>
    </message>
</context>
<context>
    <name>CameraProblem</name>
    <message>
        <source>camera device 0</source>
        <translation>Kameragerät 0</translation>
    </message>
    <message>
        <source>camera device %1</source>
        <translation>Kameragerät %1</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot;</source>
        <translation>Kamera „%1“</translation>
    </message>
    <message>
        <source>Corvana may not open the camera %1: your user is not in the &quot;video&quot; group.
Add it with the command
    sudo adduser $USER video
then log out and in again, and click %2 again.</source>
        <translation>Corvana darf die Kamera %1 nicht öffnen: Ihr Benutzer ist nicht in der Gruppe „video“.
Fügen Sie ihn mit dem Befehl
    sudo adduser $USER video
hinzu, melden Sie sich ab und wieder an und klicken Sie erneut auf %2.</translation>
    </message>
    <message>
        <source>The camera %1 is in use by another program.
Close that program, then click %2 again.</source>
        <translation>Die Kamera %1 wird von einem anderen Programm benutzt.
Schließen Sie dieses Programm und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>%1 is not a camera: it gives no video.</source>
        <translation>%1 ist keine Kamera: es liefert kein Video.</translation>
    </message>
    <message>
        <source>%1 is not a camera picture (a camera&apos;s other device node); choose the camera itself.</source>
        <translation>%1 liefert kein Kamerabild (ein weiterer Geräteknoten einer Kamera); wählen Sie die Kamera selbst.</translation>
    </message>
    <message>
        <source>There is no camera %1 any more: it was unplugged.</source>
        <translation>Die Kamera %1 ist nicht mehr da: sie wurde abgesteckt.</translation>
    </message>
    <message>
        <source>There is no camera number %1 (%2).
Connect the camera, then click %3 again.</source>
        <translation>Es gibt keine Kamera Nummer %1 (%2).
Schließen Sie die Kamera an und klicken Sie dann erneut auf %3.</translation>
    </message>
    <message>
        <source>There is no camera %1.
Connect the camera, then click %2 again.</source>
        <translation>Es gibt keine Kamera %1.
Schließen Sie die Kamera an und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>The %1 gave no picture.
Check that it is connected and not in use by another program, then click %2 again.</source>
        <translation>%1 hat kein Bild geliefert.
Prüfen Sie, ob das Gerät angeschlossen ist und von keinem anderen Programm benutzt wird, und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>Corvana may not look into the folder of &quot;%1&quot;.</source>
        <translation>Corvana darf nicht in den Ordner von „%1“ schauen.</translation>
    </message>
    <message>
        <source>Corvana may not read the file &quot;%1&quot;.</source>
        <translation>Corvana darf die Datei „%1“ nicht lesen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty: it holds no video.</source>
        <translation>Die Datei „%1“ ist leer: sie enthält kein Video.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a video that Corvana can read.</source>
        <translation>Die Datei „%1“ ist kein Video, das Corvana lesen kann.</translation>
    </message>
</context>
<context>
    <name>CameraSource</name>
    <message>
        <source>
Corvana opens a camera by its number (0, 1, ...) or its device (/dev/video0), a video file, or a stream at an http://, https:// or rtsp:// address.</source>
        <translation>
Corvana öffnet eine Kamera über ihre Nummer (0, 1, ...) oder ihr Gerät (/dev/video0), eine Videodatei oder einen Stream unter einer http://-, https://- oder rtsp://-Adresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a video.</source>
        <translation>„%1“ ist ein Ordner, kein Video.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a camera nor a video file.</source>
        <translation>„%1“ ist weder eine Kamera noch eine Videodatei.</translation>
    </message>
    <message>
        <source>Corvana does not open &quot;%1&quot;: it takes no such address.</source>
        <translation>Corvana öffnet „%1“ nicht: solche Adressen nimmt es nicht an.</translation>
    </message>
    <message>
        <source>There is no camera or video file &quot;%1&quot;.</source>
        <translation>Es gibt keine Kamera und keine Videodatei „%1“.</translation>
    </message>
</context>
<context>
    <name>CameraView</name>
    <message>
        <source>The screen fills %1 % of the camera picture: move the camera closer</source>
        <translation>Der Bildschirm füllt %1 % des Kamerabilds: die Kamera näher heranbringen</translation>
    </message>
    <message>
        <source>The screen fills %1 % of the camera picture</source>
        <translation>Der Bildschirm füllt %1 % des Kamerabilds</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>No calibration yet: the outline shows once one is saved</source>
        <translation>Noch keine Kalibrierung: der Umriss erscheint, sobald eine gespeichert ist</translation>
    </message>
    <message>
        <source>exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>white balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>A recording: shown with the exposure it was made with</source>
        <translation>Eine Aufnahme: gezeigt mit der Belichtung, mit der sie entstand</translation>
    </message>
    <message>
        <source>Exposure %1 ms - yellow pixels are at full brightness</source>
        <translation>Belichtung %1 ms - gelbe Pixel haben volle Helligkeit</translation>
    </message>
    <message>
        <source>This camera keeps its own %1</source>
        <translation>Diese Kamera behält ihre eigene Einstellung für %1</translation>
    </message>
</context>
<context>
    <name>CameraViewLauncher</name>
    <message>
        <source>%1
The camera view was not opened.</source>
        <translation>%1
Die Kameraansicht wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Kameraansicht</translation>
    </message>
    <message>
        <source>The %1 gave no picture.
Check that it is connected and not in use by another program.</source>
        <translation>%1 hat kein Bild geliefert.
Prüfen Sie, ob das Gerät angeschlossen ist und von keinem anderen Programm benutzt wird.</translation>
    </message>
    <message>
        <source>The camera view stopped: %1</source>
        <translation>Die Kameraansicht wurde beendet: %1</translation>
    </message>
    <message>
        <source>The exposure was not saved.</source>
        <translation>Die Belichtung wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Getting started. Your light is the mouse: a webcam watches the screen and the pointer follows. 1. &gt;&gt; CALIBRATION: click the four corners of your screen in the camera picture, then choose the light&apos;s colour. 2. &gt;&gt; START: move the light over the screen: the mouse follows it and holds the left button down (drag mode). 3. Hold still, or come in from an edge: rest the light to switch drag and draw mode. Edges can hover or click: choose which under &gt;&gt; SETTINGS. ESC stops tracking from any window on X11; so does the tray&apos;s &quot;Stop tracking&quot;. On Wayland: ESC while a Corvana window has the focus, the tray&apos;s &quot;Stop tracking&quot;, or the desktop&apos;s sharing indicator.</source>
        <translation>Erste Schritte. Ihr Licht ist die Maus: eine Webcam sieht den Bildschirm, der Zeiger folgt. 1. &gt;&gt; KALIBRIERUNG: Klicken Sie im Kamerabild die vier Ecken Ihres Bildschirms an, dann wählen Sie die Lichtfarbe. 2. &gt;&gt; START: Führen Sie das Licht über den Bildschirm: die Maus folgt und hält die linke Taste gedrückt (Ziehen). 3. Stillhalten oder vom Rand kommen: ruhendes Licht wechselt Ziehen und Zeichnen. Ränder schweben oder klicken, wie unter &gt;&gt; EINSTELLUNGEN gewählt. ESC beendet die Verfolgung aus jedem Fenster unter X11, ebenso „Verfolgung beenden“ im Systembereich. Unter Wayland: ESC, solange ein Corvana-Fenster den Fokus hat, „Verfolgung beenden“ oder die Freigabeanzeige.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&gt;&gt; START</source>
        <translation>&gt;&gt; START</translation>
    </message>
    <message>
        <source>&gt;&gt; CALIBRATION</source>
        <translation>&gt;&gt; KALIBRIERUNG</translation>
    </message>
    <message>
        <source>&gt;&gt; SETTINGS</source>
        <translation>&gt;&gt; EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>&gt;&gt; MORE INFO</source>
        <translation>&gt;&gt; MEHR INFOS</translation>
    </message>
    <message>
        <source>Made by the Corvana team</source>
        <translation>Vom Corvana-Team</translation>
    </message>
    <message>
        <source>Calibration in progress...</source>
        <translation>Kalibrierung läuft …</translation>
    </message>
</context>
<context>
    <name>MaskWindows</name>
    <message>
        <source>Move the trackbars until only the light stays in &apos;Windows&apos;.
To learn the light&apos;s colour: keep the light off the screen and press &apos;L&apos;, then hold the light still on the screen while this window counts down.
&apos;ENTER&apos; saves the mask, &apos;ESC&apos; gives up.</source>
        <translation>Die Schieberegler verschieben, bis in &apos;Windows&apos; nur noch das Licht bleibt.
Um die Farbe des Lichts zu lernen: das Licht vom Bildschirm fernhalten und &apos;L&apos; drücken, dann das Licht ruhig auf den Bildschirm halten, während dieses Fenster herunterzählt.
&apos;ENTER&apos; speichert die Maske, &apos;ESC&apos; bricht ab.</translation>
    </message>
    <message>
        <source>Hold the light still on the screen: its colour is learned in %1 frames.
&apos;ENTER&apos; learns it at once, &apos;ESC&apos; gives up.</source>
        <translation>Das Licht ruhig auf den Bildschirm halten: seine Farbe wird in %1 Bildern gelernt.
&apos;ENTER&apos; lernt sie sofort, &apos;ESC&apos; bricht ab.</translation>
    </message>
    <message>
        <source>hold the light still on the screen: %1</source>
        <translation>Licht ruhig auf den Bildschirm halten: %1</translation>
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

Macht einen Bildschirm mit einer Webcam und einem farbigen Licht zu einer Touch-Oberfläche.

Freie Software: Sie dürfen sie unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later), weitergeben und verändern.

Ihr Quellcode ist auf der Projektseite, %2.</translation>
    </message>
    <message>
        <source>No web browser opened. The address, to copy:
%1</source>
        <translation>Es hat sich kein Webbrowser geöffnet. Die Adresse zum Kopieren:
%1</translation>
    </message>
</context>
<context>
    <name>Mouse</name>
    <message>
        <source>(DISPLAY is not set)</source>
        <translation>(DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>Cannot open the X display %1 to move the mouse.</source>
        <translation>Die X-Anzeige %1 lässt sich nicht öffnen, um die Maus zu bewegen.</translation>
    </message>
    <message>
        <source>The X display %1 has no XTest extension, so the mouse cannot be moved.</source>
        <translation>Die X-Anzeige %1 hat keine XTest-Erweiterung, daher lässt sich die Maus nicht bewegen.</translation>
    </message>
</context>
<context>
    <name>Portal</name>
    <message>
        <source>The desktop closed Corvana&apos;s remote-control session, so the pointer cannot be moved any more.</source>
        <translation>Der Desktop hat die Fernsteuerungssitzung von Corvana geschlossen, daher lässt sich der Zeiger nicht mehr bewegen.</translation>
    </message>
    <message>
        <source>No desktop portal answers on the session bus (org.freedesktop.portal.Desktop), so Corvana cannot move the pointer on this Wayland desktop. Install xdg-desktop-portal and your desktop&apos;s portal (xdg-desktop-portal-gnome or xdg-desktop-portal-kde).</source>
        <translation>Auf dem Sitzungsbus antwortet kein Desktop-Portal (org.freedesktop.portal.Desktop), daher kann Corvana den Zeiger auf diesem Wayland-Desktop nicht bewegen. Installieren Sie xdg-desktop-portal und das Portal Ihres Desktops (xdg-desktop-portal-gnome oder xdg-desktop-portal-kde).</translation>
    </message>
    <message>
        <source>The desktop portal has no RemoteDesktop interface, so it cannot let Corvana move the pointer. Install your desktop&apos;s portal (xdg-desktop-portal-gnome or xdg-desktop-portal-kde).</source>
        <translation>Das Desktop-Portal hat keine RemoteDesktop-Schnittstelle, daher kann es Corvana den Zeiger nicht bewegen lassen. Installieren Sie das Portal Ihres Desktops (xdg-desktop-portal-gnome oder xdg-desktop-portal-kde).</translation>
    </message>
    <message>
        <source>while asking for its RemoteDesktop version</source>
        <translation>beim Erfragen seiner RemoteDesktop-Version</translation>
    </message>
    <message>
        <source>Cannot save the desktop&apos;s permission in %1: %2</source>
        <translation>Die Erlaubnis des Desktops kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus, so the desktop portal cannot be asked to move the pointer.</source>
        <translation>Es gibt keinen D-Bus-Sitzungsbus, daher kann das Desktop-Portal nicht gebeten werden, den Zeiger zu bewegen.</translation>
    </message>
    <message>
        <source>while creating the remote-control session</source>
        <translation>beim Anlegen der Fernsteuerungssitzung</translation>
    </message>
    <message>
        <source>The desktop portal created a remote-control session but did not say which.</source>
        <translation>Das Desktop-Portal hat eine Fernsteuerungssitzung angelegt, aber nicht gesagt, welche.</translation>
    </message>
    <message>
        <source>while choosing the pointer to control</source>
        <translation>bei der Wahl des zu steuernden Zeigers</translation>
    </message>
    <message>
        <source>while choosing the screen</source>
        <translation>bei der Wahl des Bildschirms</translation>
    </message>
    <message>
        <source>while asking you to allow control of the pointer</source>
        <translation>bei der Frage an Sie, die Steuerung des Zeigers zu erlauben</translation>
    </message>
    <message>
        <source>The desktop allowed no control of the pointer, so Corvana cannot move it.</source>
        <translation>Der Desktop hat keine Steuerung des Zeigers erlaubt, daher kann Corvana ihn nicht bewegen.</translation>
    </message>
    <message>
        <source>The desktop shared no screen, and the pointer cannot be placed without one.</source>
        <translation>Der Desktop hat keinen Bildschirm freigegeben, und ohne einen lässt sich der Zeiger nicht platzieren.</translation>
    </message>
    <message>
        <source>while moving the pointer</source>
        <translation>beim Bewegen des Zeigers</translation>
    </message>
    <message>
        <source>The desktop portal left the session bus %1: %2</source>
        <translation>Das Desktop-Portal hat den Sitzungsbus verlassen, %1: %2</translation>
    </message>
    <message>
        <source>The desktop portal failed %1: %2</source>
        <translation>Das Desktop-Portal ist gescheitert, %1: %2</translation>
    </message>
    <message>
        <source>The desktop portal left the session bus %1.</source>
        <translation>Das Desktop-Portal hat den Sitzungsbus verlassen, %1.</translation>
    </message>
    <message>
        <source>The desktop gave no answer within %1 seconds %2.</source>
        <translation>Der Desktop hat innerhalb von %1 Sekunden keine Antwort gegeben, %2.</translation>
    </message>
    <message>
        <source>The request was refused %1: Corvana may not control the pointer of this desktop.</source>
        <translation>Die Anfrage wurde abgelehnt, %1: Corvana darf den Zeiger dieses Desktops nicht steuern.</translation>
    </message>
    <message>
        <source>The desktop ended the request %1 without granting control of the pointer.</source>
        <translation>Der Desktop hat die Anfrage %1 beendet, ohne die Steuerung des Zeigers zu erlauben.</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>The corners of the profile lie outside the camera picture (%1 x %2); calibrate again with this camera.</source>
        <translation>Die Ecken des Profils liegen außerhalb des Kamerabilds (%1 x %2); mit dieser Kamera neu kalibrieren.</translation>
    </message>
    <message>
        <source>The corners of the profile cannot be used: %1</source>
        <translation>Die Ecken des Profils sind nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>The corners of the profile give no usable mapping of the camera picture.</source>
        <translation>Die Ecken des Profils ergeben keine brauchbare Abbildung des Kamerabilds.</translation>
    </message>
    <message>
        <source>Unexpected Error.

%1</source>
        <translation>Unerwarteter Fehler.

%1</translation>
    </message>
</context>
<context>
    <name>RunChoices</name>
    <message>
        <source>The monitor &quot;%1&quot; chosen for tracking is not connected (the monitors now are %2).
Connect it, or choose another monitor on the settings page.</source>
        <translation>Der für die Verfolgung gewählte Monitor „%1“ ist nicht angeschlossen (angeschlossen sind jetzt %2).
Schließen Sie ihn an oder wählen Sie auf der Einstellungsseite einen anderen Monitor.</translation>
    </message>
    <message>
        <source>The camera chosen on the settings page (%1) is not connected.
Connect it, or choose another camera on the settings page.</source>
        <translation>Die auf der Einstellungsseite gewählte Kamera (%1) ist nicht angeschlossen.
Schließen Sie sie an oder wählen Sie auf der Einstellungsseite eine andere Kamera.</translation>
    </message>
</context>
<context>
    <name>SaveChangesBox</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>ScreenFinder</name>
    <message>
        <source>The screen was not found in the camera picture. Point the camera at the whole screen and press &apos;A&apos; again, or click the four corners.</source>
        <translation>Der Bildschirm wurde im Kamerabild nicht gefunden. Richten Sie die Kamera auf den ganzen Bildschirm und drücken Sie erneut &apos;A&apos;, oder klicken Sie die vier Ecken an.</translation>
    </message>
    <message>
        <source>The screen is too small in the camera picture to find its corners. Bring the camera closer and press &apos;A&apos; again, or click the four corners.</source>
        <translation>Der Bildschirm ist im Kamerabild zu klein, um seine Ecken zu finden. Bringen Sie die Kamera näher heran und drücken Sie erneut &apos;A&apos;, oder klicken Sie die vier Ecken an.</translation>
    </message>
    <message>
        <source>The screen looks too dark in the camera picture to find it. Turn the screen brighter and press &apos;A&apos; again, or click the four corners.</source>
        <translation>Der Bildschirm wirkt im Kamerabild zu dunkel, um ihn zu finden. Stellen Sie den Bildschirm heller und drücken Sie erneut &apos;A&apos;, oder klicken Sie die vier Ecken an.</translation>
    </message>
    <message>
        <source>The camera sees the screen turned on its side or upside down, and Corvana maps it only upright. Turn the camera and press &apos;A&apos; again.</source>
        <translation>Die Kamera sieht den Bildschirm seitlich gedreht oder auf dem Kopf, und Corvana bildet ihn nur aufrecht ab. Drehen Sie die Kamera und drücken Sie erneut &apos;A&apos;.</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>right of %1</source>
        <translation>rechts von %1</translation>
    </message>
    <message>
        <source>left of %1</source>
        <translation>links von %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>overlapping %1</source>
        <translation>überlappt %1</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>Hauptmonitor</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Change resolution</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>%1 — not connected</source>
        <translation>%1 — nicht angeschlossen</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Whole desktop, from its top-left corner</source>
        <translation>Ganzer Desktop, ab der oberen linken Ecke</translation>
    </message>
    <message>
        <source>camera device 0</source>
        <translation>Kameragerät 0</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Kameraansicht</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (aus %2)</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Enables dark mode - requires restart</source>
        <translation>Aktiviert den dunklen Modus – erfordert Neustart</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Run on startup using saved profile - requires restart</source>
        <translation>Beim Start mit gespeichertem Profil ausführen – erfordert Neustart</translation>
    </message>
    <message>
        <source>Minimize to system tray when closed - requires restart</source>
        <translation>Beim Schließen in den Systembereich minimieren – erfordert Neustart</translation>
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
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Steadiness:</source>
        <translation>Stabilität:</translation>
    </message>
    <message>
        <source>Pointer steadiness</source>
        <translation>Stabilität des Zeigers</translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Changes have been saved.
Please restart to apply changes.</source>
        <translation>Die Änderungen wurden gespeichert.
Starten Sie neu, damit sie wirken.</translation>
    </message>
    <message>
        <source>

The old text of %1 could not be read (%2), so it was written afresh. Its old text is kept in %3.</source>
        <translation>

Der alte Text von %1 war nicht lesbar (%2), daher wurde die Datei neu geschrieben. Ihr alter Text liegt in %3.</translation>
    </message>
    <message>
        <source>Invalid Resolution</source>
        <translation>Ungültige Auflösung</translation>
    </message>
    <message>
        <source>Resolution not valid.

Please re-enter the width and height of your monitor</source>
        <translation>Die Auflösung ist ungültig.

Bitte geben Sie Breite und Höhe Ihres Monitors erneut ein</translation>
    </message>
    <message>
        <source>From an edge:</source>
        <translation>Vom Rand:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Schweben</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>What a touch from beyond the left edge does</source>
        <translation>Was eine Berührung von jenseits des linken Rands bewirkt</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>What a touch from beyond the right edge does</source>
        <translation>Was eine Berührung von jenseits des rechten Rands bewirkt</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>What a touch from beyond the top edge does</source>
        <translation>Was eine Berührung von jenseits des oberen Rands bewirkt</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>What a touch from beyond the bottom edge does</source>
        <translation>Was eine Berührung von jenseits des unteren Rands bewirkt</translation>
    </message>
    <message>
        <source>Camera exposure</source>
        <translation>Belichtung der Kamera</translation>
    </message>
    <message>
        <source>Find the light by its white core</source>
        <translation>Das Licht an seinem weißen Kern erkennen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Corvana cannot make its socket %1: %2.</source>
        <translation>Corvana kann seinen Socket %1 nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>Corvana may not write in its configuration folder %1, so it cannot make its lock file there.
Check the folder&apos;s owner and permissions.</source>
        <translation>Corvana darf nicht in seinen Konfigurationsordner %1 schreiben und kann dort daher seine Sperrdatei nicht anlegen.
Prüfen Sie Eigentümer und Rechte des Ordners.</translation>
    </message>
    <message>
        <source>Corvana could not make its lock file in the configuration folder %1.</source>
        <translation>Corvana konnte seine Sperrdatei im Konfigurationsordner %1 nicht anlegen.</translation>
    </message>
    <message>
        <source>Corvana could not make its lock file in the configuration folder %1: %2.</source>
        <translation>Corvana konnte seine Sperrdatei im Konfigurationsordner %1 nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>The socket %1 is answered by a process whose account the system does not name.</source>
        <translation>Am Socket %1 antwortet ein Prozess, dessen Konto das System nicht nennt.</translation>
    </message>
    <message>
        <source>The socket %1 is answered by another account (user id %2).</source>
        <translation>Am Socket %1 antwortet ein anderes Konto (Benutzerkennung %2).</translation>
    </message>
    <message>
        <source>Corvana cannot use the folder %1 for its socket: %2.</source>
        <translation>Corvana kann den Ordner %1 nicht für seinen Socket nutzen: %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>er ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another account (user id %1)</source>
        <translation>er gehört einem anderen Konto (Benutzerkennung %1)</translation>
    </message>
    <message>
        <source>other accounts may use it</source>
        <translation>andere Konten dürfen ihn benutzen</translation>
    </message>
    <message>
        <source>Corvana does not trust the folder %1 with its socket: %2.</source>
        <translation>Corvana vertraut dem Ordner %1 seinen Socket nicht an: %2.</translation>
    </message>
    <message>
        <source>a socket of another account (user id %1)</source>
        <translation>einen Socket eines anderen Kontos (Benutzerkennung %1)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>The place of Corvana&apos;s socket, %1, is taken by %2; Corvana leaves it alone.</source>
        <translation>Der Platz des Sockets von Corvana, %1, ist belegt durch %2; Corvana lässt ihn unangetastet.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>The sound file %1 is missing.</source>
        <translation>Die Tondatei %1 fehlt.</translation>
    </message>
    <message>
        <source>Cannot start the MP3 decoder: %1</source>
        <translation>Der MP3-Decoder kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the sound file %1: %2</source>
        <translation>Die Tondatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The sound file %1 is not an MP3 file: %2</source>
        <translation>Die Tondatei %1 ist keine MP3-Datei: %2</translation>
    </message>
    <message>
        <source>Cannot start the sound output.</source>
        <translation>Die Tonausgabe kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No sound device could be opened with %1: %2</source>
        <translation>Mit %1 ließ sich kein Tongerät öffnen: %2</translation>
    </message>
    <message>
        <source>The sound device cannot play %1: %2</source>
        <translation>Das Tongerät kann %1 nicht abspielen: %2</translation>
    </message>
    <message>
        <source>The sound device stopped playing %1: %2</source>
        <translation>Das Tongerät hat aufgehört, %1 abzuspielen: %2</translation>
    </message>
    <message>
        <source>The sound file %1 is damaged: %2</source>
        <translation>Die Tondatei %1 ist beschädigt: %2</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Corvana is already tracking. Press ESC to stop it (or close its small &quot;Corvana&quot; window), then start it again.</source>
        <translation>Corvana verfolgt bereits. Drücken Sie ESC, um es anzuhalten (oder schließen Sie sein kleines Fenster „Corvana“), und starten Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Corvana is already running for this configuration folder, but it does not answer.
Look for its window or its tray icon; if it no longer responds, end it and start Corvana again.</source>
        <translation>Corvana läuft bereits für diesen Konfigurationsordner, antwortet aber nicht.
Suchen Sie sein Fenster oder sein Symbol im Systembereich; reagiert es nicht mehr, beenden Sie es und starten Sie Corvana erneut.</translation>
    </message>
    <message>
        <source>Corvana is already running for this configuration folder, but it was not asked to show itself:
%1
Look for its window or its tray icon.</source>
        <translation>Corvana läuft bereits für diesen Konfigurationsordner, wurde aber nicht gebeten, sich zu zeigen:
%1
Suchen Sie sein Fenster oder sein Symbol im Systembereich.</translation>
    </message>
    <message>
        <source>Corvana&apos;s pictures, font and sounds are missing: the folder %1 is not there.
Install Corvana again.</source>
        <translation>Die Bilder, die Schrift und die Töne von Corvana fehlen: der Ordner %1 ist nicht da.
Installieren Sie Corvana neu.</translation>
    </message>
    <message>
        <source>%1
Corvana runs, but a second start cannot bring this window to the front.</source>
        <translation>%1
Corvana läuft, aber ein zweiter Start kann dieses Fenster nicht nach vorn holen.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <source>The file %1 could not be used (%2) and has been set back to its starting text.
The old text is kept in %3.</source>
        <translation>Die Datei %1 war nicht verwendbar (%2) und wurde auf ihren Anfangstext zurückgesetzt.
Der alte Text liegt in %3.</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Stop tracking</source>
        <translation>Verfolgung beenden</translation>
    </message>
    <message>
        <source>Press ESC to stop tracking</source>
        <translation>Mit ESC die Verfolgung beenden</translation>
    </message>
    <message>
        <source>ESC is taken by another program:</source>
        <translation>ESC ist von einem anderen Programm belegt:</translation>
    </message>
    <message>
        <source>click Stop tracking below or</source>
        <translation>unten auf Verfolgung beenden klicken oder</translation>
    </message>
    <message>
        <source>use the tray&apos;s Stop tracking.</source>
        <translation>Verfolgung beenden im Systembereich.</translation>
    </message>
    <message>
        <source>Opening the camera...</source>
        <translation>Kamera wird geöffnet …</translation>
    </message>
    <message>
        <source>Mode: DRAW</source>
        <translation>Modus: ZEICHNEN</translation>
    </message>
    <message>
        <source>Mode: DRAG</source>
        <translation>Modus: ZIEHEN</translation>
    </message>
    <message>
        <source>Light: seen</source>
        <translation>Licht: gesehen</translation>
    </message>
    <message>
        <source>Light: not seen</source>
        <translation>Licht: nicht gesehen</translation>
    </message>
    <message>
        <source>HOVER</source>
        <translation>SCHWEBEN</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>RECHTSKLICK</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>MITTELKLICK</translation>
    </message>
    <message>
        <source>DOUBLE CLICK</source>
        <translation>DOPPELKLICK</translation>
    </message>
    <message>
        <source>Touch: %1</source>
        <translation>Berühren: %1</translation>
    </message>
</context>
<context>
    <name>StopShortcut</name>
    <message>
        <source>Stop tracking</source>
        <translation>Verfolgung beenden</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>the file is larger than 64 KB</source>
        <translation>die Datei ist größer als 64 KB</translation>
    </message>
    <message>
        <source>
Corvana keeps its settings and profile there; --config-dir names another.</source>
        <translation>
Corvana legt dort seine Einstellungen und sein Profil ab; --config-dir nennt einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Cannot create the configuration folder %1: %2.</source>
        <translation>Der Konfigurationsordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>Cannot write in the configuration folder %1: %2.</source>
        <translation>Im Konfigurationsordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>line %1 is empty</source>
        <translation>Zeile %1 ist leer</translation>
    </message>
    <message>
        <source>line %1 holds neither &quot;points: &quot; nor &quot;maskparams: &quot;</source>
        <translation>Zeile %1 enthält weder &quot;points: &quot; noch &quot;maskparams: &quot;</translation>
    </message>
    <message>
        <source>the file has 1 line instead of 2</source>
        <translation>die Datei hat 1 Zeile statt 2</translation>
    </message>
    <message>
        <source>the file has %1 lines instead of 2</source>
        <translation>die Datei hat %1 Zeilen statt 2</translation>
    </message>
    <message>
        <source>Line %1 of the profile, %2, has no colon; expected &quot;points: ...&quot; or &quot;maskparams: ...&quot;.</source>
        <translation>Zeile %1 des Profils, %2, hat keinen Doppelpunkt; erwartet wird &quot;points: ...&quot; oder &quot;maskparams: ...&quot;.</translation>
    </message>
    <message>
        <source>The profile has no &quot;%1&quot; line; expected a line &quot;%1: ...&quot;.</source>
        <translation>Das Profil hat keine Zeile &quot;%1&quot;; erwartet wird eine Zeile &quot;%1: ...&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the corner text of the profile: %1.</source>
        <translation>Der Eckentext des Profils ist nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Cannot read the corner text of the profile: corner %1 is %2; expected a pair [x, y] of whole numbers.</source>
        <translation>Der Eckentext des Profils ist nicht lesbar: Ecke %1 ist %2; erwartet wird ein Paar [x, y] ganzer Zahlen.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: %1.</source>
        <translation>Der Grenzentext des Profils ist nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: it holds 1 item; expected a lower and an upper bound.</source>
        <translation>Der Grenzentext des Profils ist nicht lesbar: er enthält 1 Eintrag; erwartet werden eine untere und eine obere Grenze.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: it holds %1 items; expected a lower and an upper bound.</source>
        <translation>Der Grenzentext des Profils ist nicht lesbar: er enthält %1 Einträge; erwartet werden eine untere und eine obere Grenze.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: the lower bound is %1; expected three whole numbers (H, S, V) from 0 to 255.</source>
        <translation>Der Grenzentext des Profils ist nicht lesbar: die untere Grenze ist %1; erwartet werden drei ganze Zahlen (H, S, V) von 0 bis 255.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: the upper bound is %1; expected three whole numbers (H, S, V) from 0 to 255.</source>
        <translation>Der Grenzentext des Profils ist nicht lesbar: die obere Grenze ist %1; erwartet werden drei ganze Zahlen (H, S, V) von 0 bis 255.</translation>
    </message>
    <message>
        <source>Cannot replace the old backup %1: %2</source>
        <translation>Die alte Sicherung %1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep the old text of %1 in %2: %3</source>
        <translation>Der alte Text von %1 kann nicht in %2 aufbewahrt werden: %3</translation>
    </message>
    <message>
        <source>dark or light</source>
        <translation>dark oder light</translation>
    </message>
    <message>
        <source>a whole number of pixels</source>
        <translation>eine ganze Zahl von Pixeln</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a monitor&apos;s name</source>
        <translation>der Name eines Monitors</translation>
    </message>
    <message>
        <source>a camera&apos;s device path</source>
        <translation>der Gerätepfad einer Kamera</translation>
    </message>
    <message>
        <source>a whole number from 0 to 100</source>
        <translation>eine ganze Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>the value %1 of &apos;%2&apos; is not %3</source>
        <translation>der Wert %1 von &apos;%2&apos; ist nicht %3</translation>
    </message>
    <message>
        <source>The settings file %1 has no %2 value.</source>
        <translation>Die Einstellungsdatei %1 hat keinen %2-Wert.</translation>
    </message>
    <message>
        <source>The %1 value &quot;%2&quot; in %3 is not a whole number.</source>
        <translation>Der %1-Wert &quot;%2&quot; in %3 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The %1 value &quot;%2&quot; in %3 is too large.</source>
        <translation>Der %1-Wert &quot;%2&quot; in %3 ist zu groß.</translation>
    </message>
    <message>
        <source>line %1 holds only blanks</source>
        <translation>Zeile %1 enthält nur Leerzeichen</translation>
    </message>
    <message>
        <source>line %1 has no colon</source>
        <translation>Zeile %1 hat keinen Doppelpunkt</translation>
    </message>
    <message>
        <source>line %1 begins with %2, which is not one of the five keys</source>
        <translation>Zeile %1 beginnt mit %2, das keiner der fünf Schlüssel ist</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; appears more than once</source>
        <translation>der Schlüssel &apos;%1&apos; kommt mehr als einmal vor</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; is missing</source>
        <translation>der Schlüssel &apos;%1&apos; fehlt</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>sie ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>sie ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>none, hover, right-click, middle-click or double-click</source>
        <translation>none, hover, right-click, middle-click oder double-click</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on oder off</translation>
    </message>
    <message>
        <source>a whole number from 1 to 333</source>
        <translation>eine ganze Zahl von 1 bis 333</translation>
    </message>
</context>
<context>
    <name>TrackingLauncher</name>
    <message>
        <source>Unexpected Error.
Click CALIBRATION to create a profile

%1</source>
        <translation>Unerwarteter Fehler.
Klicken Sie auf KALIBRIERUNG, um ein Profil anzulegen

%1</translation>
    </message>
    <message>
        <source>%1
Tracking was not started.</source>
        <translation>%1
Die Verfolgung wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The camera stopped giving pictures: nothing came from the %1 for 5 seconds, so tracking has ended.
Check its cable, then click START again.</source>
        <translation>Die Kamera liefert keine Bilder mehr: 5 Sekunden lang kam nichts von %1, daher wurde die Verfolgung beendet.
Prüfen Sie das Kabel und klicken Sie dann erneut auf START.</translation>
    </message>
    <message>
        <source>%1
Tracking has ended.</source>
        <translation>%1
Die Verfolgung ist beendet.</translation>
    </message>
    <message>
        <source>No Profile Detected.
Click CALIBRATION to create a profile</source>
        <translation>Kein Profil gefunden.
Klicken Sie auf KALIBRIERUNG, um ein Profil anzulegen</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
<context>
    <name>VisionLoader</name>
    <message>
        <source>Corvana cannot use the camera: %1
Calibration and tracking need it. Install Corvana again.</source>
        <translation>Corvana kann die Kamera nicht verwenden: %1
Kalibrierung und Verfolgung brauchen sie. Installieren Sie Corvana neu.</translation>
    </message>
    <message>
        <source>its part %1 cannot be loaded (%2).</source>
        <translation>sein Teil %1 lässt sich nicht laden (%2).</translation>
    </message>
    <message>
        <source>its part %1 cannot be loaded (no reason given).</source>
        <translation>sein Teil %1 lässt sich nicht laden (ohne Angabe eines Grundes).</translation>
    </message>
    <message>
        <source>its part %1 is not the one this program needs.</source>
        <translation>sein Teil %1 ist nicht der, den dieses Programm braucht.</translation>
    </message>
</context>
<context>
    <name>shell::Tray</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation>Verfolgung beenden</translation>
    </message>
</context>
</TS>
