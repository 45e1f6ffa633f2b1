<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Komprimierungseinstellung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Auf die ganze Liste anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Alle Dateien der Liste übernehmen die soeben gewählten Einstellungen.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Komprimierung fehlgeschlagen. Bitte kontaktieren Sie uns &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>Komprimierung fehlgeschlagen. Bitte schreiben Sie uns an </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Alle komprimieren</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Dieser Ordner enthält keine unterstützten Audio- oder Videodateien.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konvertierung fehlgeschlagen. Bitte kontaktieren Sie uns &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video schneiden</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Kein Audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konvertierung fehlgeschlagen. Bitte kontaktieren Sie uns per E-Mail</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>Schnellkonvertierung</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Dieser Ordner enthält keine unterstützten Audio- oder Videodateien.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio schneiden</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Anzahl der Dateien in %1 wird ermittelt</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Alle zusammenfügen</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Dieser Ordner enthält keine unterstützten Audio- oder Videodateien.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Möchten Sie das Zusammenfügen wirklich abbrechen?</translation>
    </message>
    <message>
        <source>merged</source>
        <translation>zusammengefügt</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Zusammenfügen fehlgeschlagen. Bitte kontaktieren Sie uns per E-Mail </translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Nach Updates suchen &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Datei wird geladen...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Datei wird hinzugefügt:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Die Datei ist beschädigt oder das Format wird nicht unterstützt. Bitte fügen Sie eine andere Datei hinzu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Das Format wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Das Format wird nicht unterstützt oder die Datei ist ungültig.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Datei hierher ziehen und ablegen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Zum Konverter hinzufügen</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Zum Kompressor hinzufügen</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Zum Zuschneiden hinzufügen</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Zum Zusammenfügen hinzufügen</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Diese Einstellungen werden auf alle Dateien in der Liste angewendet.</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>The speed can only be changed when the output is audio or the file has no video.</source>
        <translation>Die Geschwindigkeit lässt sich nur ändern, wenn die Ausgabe Audio ist oder die Datei kein Video enthält.</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Konvertierungseinstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>768</source>
        <translation>768</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Your settings and conversion history could not be read, so they were reset. The old file was kept as %1.</source>
        <translation>Ihre Einstellungen und der Konvertierungsverlauf konnten nicht gelesen werden und wurden daher zurückgesetzt. Die alte Datei wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Zu einer anderen Liste hinzufügen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>A file name cannot be blank, &quot;.&quot; or &quot;..&quot;, or contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Ein Dateiname darf nicht leer, &quot;.&quot; oder &quot;..&quot; sein und kein &quot;/&quot; oder &quot;\&quot; enthalten.</translation>
    </message>
    <message>
        <source>The file could not be deleted, so it stays in the list.</source>
        <translation>Die Datei konnte nicht gelöscht werden und bleibt daher in der Liste.</translation>
    </message>
    <message>
        <source>This name is too long for a file name. Please choose a shorter one.</source>
        <translation>Dieser Name ist zu lang für einen Dateinamen. Bitte wählen Sie einen kürzeren.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>Die Datei konnte nicht umbenannt werden: %1</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>Items:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Keine Treffer für &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Hardwarebeschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Ultraschnelle Konvertierung aktivieren</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Video/Audio schnell und einfach zwischen über 300 Formaten konvertieren.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Die Dateigröße von Video/Audio verkleinern und dabei die Originalqualität erhalten.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Video/Audio in hoher Qualität schnell von YouTube und über 1000 Websites herunterladen.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Videowerkzeuge</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Bildwerkzeuge</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Audio zuschneiden</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>Bestimmte Abschnitte Ihres Audios auswählen und zuschneiden, um unerwünschte Teile zu entfernen.</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>Ihre Audiodateien in verschiedene Formate wie MP3, WAV, FLAC und mehr konvertieren.</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Audio-Kompressor</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>Die Dateigröße Ihres Audios verkleinern, um es leichter zu speichern und zu teilen.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>Audio zusammenfügen</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>Mehrere Audiodateien zu einer einzigen Spur zusammenfügen.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>Audiowerkzeuge</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video schneiden</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Video beschneiden</translation>
    </message>
    <message>
        <source>Merge Videos</source>
        <translation>Videos zusammenfügen</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video zu GIF</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverter</translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video zu GIF</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverter</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Audio-Verbesserer</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Die laufende Konvertierung wird beim Beenden abgebrochen. Wirklich beenden?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfecenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>The downloader could not be reached.</source>
        <translation>Der Downloader ist nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MergeArguments</name>
    <message>
        <source>There are no files to merge.</source>
        <translation>Es gibt keine Dateien zum Zusammenführen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be merged because its name contains a line break.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zusammengeführt werden, weil ihr Name einen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>The list of files to merge cannot be written to %1.</source>
        <translation>Die Liste der zusammenzuführenden Dateien kann nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message Content</source>
        <translation>Nachrichteninhalt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Glückwunsch! Die Datei wurde erfolgreich exportiert.</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Mittlere Qualität</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Niedrige Qualität</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Verlustfreie Qualität</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Webvideo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Eigene Einstellungen hinzufügen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden
Möglicherweise fehlt Ihnen die Berechtigung.
Versuchen Sie es mit einem anderen Ordner erneut.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>The Products page could not be loaded. Please check your internet connection.</source>
        <translation>Die Seite „Produkte“ konnte nicht geladen werden. Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser could be opened. Please open this address in your browser: %1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Bitte öffnen Sie diese Adresse in Ihrem Browser: %1</translation>
    </message>
    <message>
        <source>No mail program could be opened. Please write to %1 from your mail account.</source>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden. Bitte schreiben Sie von Ihrem E-Mail-Konto an %1.</translation>
    </message>
    <message>
        <source>No program could be found to open this file. You can find it at: %1</source>
        <translation>Es wurde kein Programm zum Öffnen dieser Datei gefunden. Sie finden sie hier: %1</translation>
    </message>
    <message>
        <source>No program could be found to open this folder. You can find it at: %1</source>
        <translation>Es wurde kein Programm zum Öffnen dieses Ordners gefunden. Sie finden ihn hier: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Content</source>
        <translation>Frageinhalt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Wenn der Download fehlschlägt, melden Sie uns bitte das Problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Die Meldung wird an das Support-Team gesendet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschreiben Sie das Problem ausführlich (max. 1.000 Zeichen)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Ihre Frage (optional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Bitte hinterlassen Sie Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>E-Mail-Adresse eingeben (erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Die E-Mail-Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Vielen Dank für Ihr Feedback.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Möchten Sie das ausgewählte Element wirklich löschen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Auch die konvertierte Datei löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menü&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimieren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximieren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Schließen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Hilfe &amp;amp; Support&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>A new version 4.0.0 is available.</source>
        <translation>Eine neue Version 4.0.0 ist verfügbar.</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;What&apos;s new:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Neuigkeiten:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Eine neue Version %1 ist verfügbar.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Release Notes:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Versionshinweise:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen und das Update abgebrochen. 
Möchten Sie wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Alles auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 3.1.0</source>
        <translation>Sie verwenden die neueste Version 3.1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Bitte versuchen Sie es erneut, oder laden Sie Updates manuell von unserer Website herunter.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressDlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Verfügbare Updates werden automatisch heruntergeladen und installiert, oder Sie laden sie manuell von unserer Website herunter.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Neueste Version heruntergeladen. Klicken Sie auf &amp;quot;Jetzt installieren&amp;quot;, um fortzufahren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Neueste Version heruntergeladen. Installieren Sie sie aus ihrem Ordner oder von unserer Website.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Exit will close Pelloran and stop update. Are you sure you want to exit?</source>
        <translation>Beim Beenden wird Pelloran geschlossen und das Update abgebrochen. Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-Dialog</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Verfügbare Updates werden automatisch heruntergeladen und installiert, oder Sie laden sie manuell von unserer Website herunter.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Neueste Version heruntergeladen. Klicken Sie auf &amp;quot;Jetzt installieren&amp;quot;, um fortzufahren.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Neueste Version heruntergeladen. Installieren Sie sie aus ihrem Ordner oder von unserer Website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen und das Update abgebrochen. 
Möchten Sie wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konvertierung fehlgeschlagen. Bitte kontaktieren Sie uns &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video schneiden</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>In GIF umwandeln</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>In GIF umwandeln</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Konvertierung fehlgeschlagen. Bitte kontaktieren Sie uns per E-Mail </translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video zu GIF</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Dieser Ordner enthält keine unterstützten Audio- oder Videodateien.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Audiokanäle:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Auf die gesamte Liste anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konvertierung fehlgeschlagen. Bitte kontaktieren Sie uns &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverter</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Dieser Ordner enthält kein unterstütztes Bild.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Eigene Einstellungen hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Anzahl der Dateien in %1 wird ermittelt</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konvertierung fehlgeschlagen. Bitte kontaktieren Sie uns &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Verbesserungseinstellungen</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video schneiden</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>The enhanced audio could not be converted.</source>
        <translation>Das verbesserte Audio konnte nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>The enhancer is not available.</source>
        <translation>Die Audioverbesserung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Kein Audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Konvertierung fehlgeschlagen. Bitte kontaktieren Sie uns per E-Mail </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Audio-Verbesserer</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Dieser Ordner enthält keine unterstützten Audio- oder Videodateien.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>AudioEnhancementRun</name>
    <message>
        <source>The file %1 no longer exists.</source>
        <translation>Die Datei %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>There is no enhanced audio to level.</source>
        <translation>Es gibt kein verbessertes Audio zum Angleichen.</translation>
    </message>
    <message>
        <source>The enhanced audio is empty.</source>
        <translation>Das verbesserte Audio ist leer.</translation>
    </message>
    <message>
        <source>The volume could not be levelled.</source>
        <translation>Die Lautstärke konnte nicht angeglichen werden.</translation>
    </message>
    <message>
        <source>The audio could not be enhanced.</source>
        <translation>Das Audio konnte nicht verbessert werden.</translation>
    </message>
    <message>
        <source>The enhancement was stopped.</source>
        <translation>Die Verbesserung wurde angehalten.</translation>
    </message>
    <message>
        <source>The audio could not be read from %1.</source>
        <translation>Das Audio konnte nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>The audio could not be read: %1</source>
        <translation>Das Audio konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The volume could not be levelled: %1</source>
        <translation>Die Lautstärke konnte nicht angeglichen werden: %1</translation>
    </message>
    <message>
        <source>The audio could not be enhanced: %1</source>
        <translation>Das Audio konnte nicht verbessert werden: %1</translation>
    </message>
</context>
<context>
    <name>JobFailureText</name>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz (Quota) ist überschritten</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>Die Quelldatei existiert nicht mehr</translation>
    </message>
    <message>
        <source>The source is damaged or holds no audio or video</source>
        <translation>Die Quelle ist beschädigt oder enthält weder Audio noch Video</translation>
    </message>
    <message>
        <source>Nothing could be read from the source</source>
        <translation>Aus der Quelle konnte nichts gelesen werden</translation>
    </message>
</context>
<context>
    <name>SourceDamage</name>
    <message>
        <source>The source is damaged: %1 of %2 could be read</source>
        <translation>Die Quelle ist beschädigt: %1 von %2 konnten gelesen werden</translation>
    </message>
    <message>
        <source>The source is damaged: parts of it could not be read</source>
        <translation>Die Quelle ist beschädigt: Teile davon konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analysiert die Lautheit und gleicht die Lautstärke automatisch aus.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Diese Einstellungen werden auf alle Dateien in der Liste angewendet.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analysiert die Lautheit und gleicht die Lautstärke automatisch aus.</translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Verbessert</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Verbesserungsmodus</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimiert für Songs und Instrumentalstücke.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimiert für Sprache und Sprachaufnahmen.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbesserung</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatische Lautstärke</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Auf die gesamte Liste anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>Einstellungen der Audioverbesserung</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Verbesserungsmodus</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimiert für Songs und Instrumentalstücke.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimiert für Sprache und Sprachaufnahmen.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbesserung</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatische Lautstärke</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Dieser Ordner enthält keine unterstützten Audio- oder Videodateien.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video schneiden</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio schneiden</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>audio_trimmer_page</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio schneiden</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Dauer zuschneiden</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Auf aktuelle Zeit setzen</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Audio umkehren</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>Automatische Lautstärke aktivieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analysiert die Lautheit des Audios und gleicht die Lautstärke automatisch aus.</translation>
    </message>
    <message>
        <source>This audio cannot be previewed.</source>
        <translation>Dieses Audio kann nicht in der Vorschau wiedergegeben werden.</translation>
    </message>
    <message>
        <source>The range from %1 to %2 is empty. Set an end time after the start time.</source>
        <translation>Der Bereich von %1 bis %2 ist leer. Legen Sie eine Endzeit nach der Startzeit fest.</translation>
    </message>
    <message>
        <source>The end time %1 is before the start time %2. Set an end time after the start time.</source>
        <translation>Die Endzeit %1 liegt vor der Startzeit %2. Legen Sie eine Endzeit nach der Startzeit fest.</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video schneiden</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Dauer zuschneiden</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>Aktuelle Zeit wählen</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Video zuschneiden</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X-Achse:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Y-Achse:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>UpgradeInstall</name>
    <message>
        <source>The installer did not start. You can try again.</source>
        <translation>Das Installationsprogramm wurde nicht gestartet. Sie können es erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>WaveformFeed</name>
    <message>
        <source>Loading waveform %1%</source>
        <translation>Wellenform wird geladen %1 %</translation>
    </message>
    <message>
        <source>This file cannot be played, so its waveform cannot be shown.</source>
        <translation>Diese Datei kann nicht abgespielt werden, daher kann ihre Wellenform nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The waveform could not be read from this file.</source>
        <translation>Die Wellenform konnte aus dieser Datei nicht gelesen werden.</translation>
    </message>
</context>
</TS>
