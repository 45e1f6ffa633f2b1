<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Komprimeringsinställning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Filstorlek: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Tillämpa på hela listan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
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
        <translation>Alla filer i listan får de inställningar du just valde.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Komprimeringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimera</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>Komprimeringen misslyckades. Mejla oss på </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Filstorlek:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Komprimera alla</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Komprimerar</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Inget ljud</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>Snabbkonvertering</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Klipp ljud</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Räknar filerna i %1</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Sammanfoga alla</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Sammanfoga</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Vill du verkligen avbryta sammanfogningen?</translation>
    </message>
    <message>
        <source>merged</source>
        <translation>sammanfogad</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Sammanfogningen misslyckades. Kontakta oss via e-post </translation>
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
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Läser in fil...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Lägger till fil:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Filen är skadad eller så stöds inte formatet. Lägg till en annan fil.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Formatet stöds inte eller så är filen ogiltig.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Lägg till mapp</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Dra och släpp filen här</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Lägg till i konverteraren</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Lägg till i komprimeraren</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Lägg till i trimmaren</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Lägg till för sammanfogning</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> De här inställningarna tillämpas på alla filer i listan.</translation>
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
        <translation>Läser in</translation>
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
        <translation>Hastigheten kan bara ändras när utdata är ljud eller filen saknar video.</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Konverteringsinställningar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>width</source>
        <translation>bredd</translation>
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
        <translation>höjd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Your settings and conversion history could not be read, so they were reset. The old file was kept as %1.</source>
        <translation>Dina inställningar och din konverteringshistorik kunde inte läsas och har därför återställts. Den gamla filen sparades som %1.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Lägg till i en annan lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filens plats</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>A file name cannot be blank, &quot;.&quot; or &quot;..&quot;, or contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Ett filnamn får inte vara tomt, vara &quot;.&quot; eller &quot;..&quot; eller innehålla &quot;/&quot; eller &quot;\&quot;.</translation>
    </message>
    <message>
        <source>The file could not be deleted, so it stays in the list.</source>
        <translation>Filen kunde inte tas bort och finns därför kvar i listan.</translation>
    </message>
    <message>
        <source>This name is too long for a file name. Please choose a shorter one.</source>
        <translation>Namnet är för långt för ett filnamn. Välj ett kortare.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>Det gick inte att byta namn på filen: %1</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filens plats</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>Items:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Sök lokala filer</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Vi hittade inga träffar för &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Aktivera maskinvaruacceleration</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Aktivera ultrasnabb konvertering</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>More Tools</source>
        <translation>Fler verktyg</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Konvertera video/ljud mellan över 300 format snabbt och enkelt.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Starta nu</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Komprimera filstorleken för video/ljud och behåll originalkvaliteten.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Ladda ned video/ljud i hög kvalitet snabbt från YouTube och över 1000 webbplatser.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Videoverktyg</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Bildverktyg</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Ljudtrimmare</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>Markera och klipp ut specifika delar av ljudet för att ta bort oönskade partier.</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>Konvertera dina ljudfiler till olika format som MP3, WAV, FLAC med flera.</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Ljudkomprimerare</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>Minska ljudets filstorlek så att det blir enklare att lagra och dela.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>Sammanfoga ljud</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>Slå ihop flera ljudfiler till ett enda spår.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>Ljudverktyg</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Beskär video</translation>
    </message>
    <message>
        <source>Merge Videos</source>
        <translation>Sammanfoga videor</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverterare</translation>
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
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Trimmare</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Sammanfoga</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverterare</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Ljudförbättrare</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Pågående konvertering avbryts när du avslutar. Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>The downloader could not be reached.</source>
        <translation>Det gick inte att nå nedladdaren.</translation>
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
        <translation>Det finns inga filer att slå samman.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be merged because its name contains a line break.</source>
        <translation>Filen &quot;%1&quot; kan inte slås samman eftersom namnet innehåller en radbrytning.</translation>
    </message>
    <message>
        <source>The list of files to merge cannot be written to %1.</source>
        <translation>Listan över filer att slå samman kan inte skrivas till %1.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message Content</source>
        <translation>Meddelandets innehåll</translation>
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
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Grattis! Filen har exporterats.</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Same as source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hög kvalitet</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Medelhög kvalitet</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Låg kvalitet</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Förlustfri kvalitet</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Webbvideo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Lägg till egna inställningar</translation>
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
        <translation>Det gick inte att skriva filen %1
Du kanske saknar behörighet.
Försök igen med en annan mapp.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>The Products page could not be loaded. Please check your internet connection.</source>
        <translation>Sidan Produkter kunde inte läsas in. Kontrollera din internetanslutning.</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser could be opened. Please open this address in your browser: %1</source>
        <translation>Ingen webbläsare kunde öppnas. Öppna den här adressen i din webbläsare: %1</translation>
    </message>
    <message>
        <source>No mail program could be opened. Please write to %1 from your mail account.</source>
        <translation>Inget e-postprogram kunde öppnas. Skriv till %1 från ditt e-postkonto.</translation>
    </message>
    <message>
        <source>No program could be found to open this file. You can find it at: %1</source>
        <translation>Inget program hittades för att öppna den här filen. Du hittar den här: %1</translation>
    </message>
    <message>
        <source>No program could be found to open this folder. You can find it at: %1</source>
        <translation>Inget program hittades för att öppna den här mappen. Du hittar den här: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Content</source>
        <translation>Frågans innehåll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas, rapportera problemet till oss. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till supportteamet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet i detalj (högst 1 000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lämna din e-postadress</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-postadress (obligatoriskt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-postadressen får inte vara tom.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Tack för din feedback.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Vill du verkligen ta bort det markerade objektet?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Ta även bort den konverterade filen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Hjälp och support&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsdialog</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A new version 4.0.0 is available.</source>
        <translation>En ny version 4.0.0 finns tillgänglig.</translation>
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
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Nyheter:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>En ny version %1 finns tillgänglig.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsdialog</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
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
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Versionsinformation:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen stoppas. 
Vill du verkligen avsluta?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 3.1.0</source>
        <translation>Du använder den senaste versionen 3.1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du använder den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsdialog</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Kontrollen misslyckades</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Försök igen, eller ladda ned uppdateringar manuellt från vår webbplats.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Uppdateringar laddas ned och installeras automatiskt, eller så laddar du ned dem från vår webbplats.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Senaste versionen har laddats ned. Klicka på &amp;quot;Installera nu&amp;quot; för att fortsätta.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installera nu</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Öppna nedladdningssidan</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Senaste versionen har laddats ned. Installera den från mappen eller vår webbplats.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Exit will close Pelloran and stop update. Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs Pelloran och uppdateringen stoppas. Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsdialog</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Uppdateringar laddas ned och installeras automatiskt, eller så laddar du ned dem från vår webbplats.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Senaste versionen har laddats ned. Klicka på &amp;quot;Installera nu&amp;quot; för att fortsätta.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Senaste versionen har laddats ned. Installera den från mappen eller vår webbplats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen stoppas. 
Vill du verkligen avsluta?</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>play</source>
        <translation>spela</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Konvertera till GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Konvertera till GIF</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post </translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Samplingsfrekvens:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Ljudkanaler:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Tillämpa på hela listan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverterare</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Den här mappen innehåller ingen bild som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Lägg till egna inställningar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Räknar filerna i %1</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Förbättringsinställningar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Förbättra</translation>
    </message>
    <message>
        <source>The enhanced audio could not be converted.</source>
        <translation>Det förbättrade ljudet kunde inte konverteras.</translation>
    </message>
    <message>
        <source>The enhancer is not available.</source>
        <translation>Förbättringen är inte tillgänglig.</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Inget ljud</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Ljudförbättrare</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportera alla</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>AudioEnhancementRun</name>
    <message>
        <source>The file %1 no longer exists.</source>
        <translation>Filen %1 finns inte längre.</translation>
    </message>
    <message>
        <source>There is no enhanced audio to level.</source>
        <translation>Det finns inget förbättrat ljud att jämna ut.</translation>
    </message>
    <message>
        <source>The enhanced audio is empty.</source>
        <translation>Det förbättrade ljudet är tomt.</translation>
    </message>
    <message>
        <source>The volume could not be levelled.</source>
        <translation>Volymen kunde inte jämnas ut.</translation>
    </message>
    <message>
        <source>The audio could not be enhanced.</source>
        <translation>Ljudet kunde inte förbättras.</translation>
    </message>
    <message>
        <source>The enhancement was stopped.</source>
        <translation>Förbättringen stoppades.</translation>
    </message>
    <message>
        <source>The audio could not be read from %1.</source>
        <translation>Ljudet kunde inte läsas från %1.</translation>
    </message>
    <message>
        <source>The audio could not be read: %1</source>
        <translation>Ljudet kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>The volume could not be levelled: %1</source>
        <translation>Volymen kunde inte jämnas ut: %1</translation>
    </message>
    <message>
        <source>The audio could not be enhanced: %1</source>
        <translation>Ljudet kunde inte förbättras: %1</translation>
    </message>
</context>
<context>
    <name>JobFailureText</name>
    <message>
        <source>No space left on device</source>
        <translation>Inget utrymme kvar på enheten</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten har överskridits</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen är för stor</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekas</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operationen är inte tillåten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivskyddat filsystem</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>Källfilen finns inte längre</translation>
    </message>
    <message>
        <source>The source is damaged or holds no audio or video</source>
        <translation>Källan är skadad eller innehåller varken ljud eller video</translation>
    </message>
    <message>
        <source>Nothing could be read from the source</source>
        <translation>Inget kunde läsas från källan</translation>
    </message>
</context>
<context>
    <name>SourceDamage</name>
    <message>
        <source>The source is damaged: %1 of %2 could be read</source>
        <translation>Källan är skadad: %1 av %2 kunde läsas</translation>
    </message>
    <message>
        <source>The source is damaged: parts of it could not be read</source>
        <translation>Källan är skadad: delar av den kunde inte läsas</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyserar ljudets ljudstyrka och balanserar volymen automatiskt.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> De här inställningarna tillämpas på alla filer i listan.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyserar ljudets ljudstyrka och balanserar volymen automatiskt.</translation>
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
        <translation>Förbättrad</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Förbättringsläge</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimerad för låtar och instrumentalmusik.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimerad för tal och talinspelningar.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisk volym</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Tillämpa på hela listan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>Inställningar för ljudförbättring</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Förbättringsläge</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimerad för låtar och instrumentalmusik.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimerad för tal och talinspelningar.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisk volym</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Rensa listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Klipper</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Trimmare</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Den här mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Klipp ljud</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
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
        <translation>Klipp ljud</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Klippets längd</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Sätt till aktuell tid</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Tona in</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Tona ut</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Spela baklänges</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volym:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>Aktivera automatisk volym</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyserar ljudets ljudstyrka och jämnar ut volymen automatiskt.</translation>
    </message>
    <message>
        <source>This audio cannot be previewed.</source>
        <translation>Det här ljudet kan inte förhandsgranskas.</translation>
    </message>
    <message>
        <source>The range from %1 to %2 is empty. Set an end time after the start time.</source>
        <translation>Intervallet från %1 till %2 är tomt. Ange en sluttid efter starttiden.</translation>
    </message>
    <message>
        <source>The end time %1 is before the start time %2. Set an end time after the start time.</source>
        <translation>Sluttiden %1 ligger före starttiden %2. Ange en sluttid efter starttiden.</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Klippets längd</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>Välj aktuell tid</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Beskär video</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X-axel:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Y-axel:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>play</source>
        <translation>spela</translation>
    </message>
</context>
<context>
    <name>UpgradeInstall</name>
    <message>
        <source>The installer did not start. You can try again.</source>
        <translation>Installationsprogrammet startade inte. Du kan försöka igen.</translation>
    </message>
</context>
<context>
    <name>WaveformFeed</name>
    <message>
        <source>Loading waveform %1%</source>
        <translation>Läser in vågform %1 %</translation>
    </message>
    <message>
        <source>This file cannot be played, so its waveform cannot be shown.</source>
        <translation>Den här filen kan inte spelas upp, så dess vågform kan inte visas.</translation>
    </message>
    <message>
        <source>The waveform could not be read from this file.</source>
        <translation>Vågformen kunde inte läsas från den här filen.</translation>
    </message>
</context>
</TS>
