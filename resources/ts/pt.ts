<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Configuração de compressão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Tamanho do arquivo: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Aplicar a toda a lista</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Todos os arquivos da lista usarão as configurações que você acabou de definir.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Falha ao comprimir. Entre em contato &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>Falha ao comprimir. Escreva para </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Comprimir tudo</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimindo</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente eliminar a lista?</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha na conversão. Entre em contato conosco &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Sem áudio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Falha na conversão. Entre em contato conosco por e-mail</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>Conversão em alta velocidade</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente eliminar a lista?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Cortar áudio</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Contagem dos arquivos de %1</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Juntar tudo</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente eliminar a lista?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Tem certeza de que deseja cancelar a junção?</translation>
    </message>
    <message>
        <source>merged</source>
        <translation>juntado</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Falha ao juntar. Entre em contato conosco por e-mail </translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Verificar atualizações &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Carregamento do arquivo...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Adição do arquivo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>O arquivo está corrompido ou o formato não é suportado. Adicione outro arquivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>O formato não é suportado.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>O formato não é suportado ou o arquivo é inválido.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Arraste e solte o arquivo aqui</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Adicionar ao conversor</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Adicionar ao compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Adicionar ao cortador</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Adicionar para juntar</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Estas configurações serão aplicadas a todos os arquivos da lista.</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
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
        <translation>Carregamento</translation>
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
        <translation>A velocidade só pode ser alterada quando a saída é áudio ou o arquivo não tem vídeo.</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Configurações de conversão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>width</source>
        <translation>largura</translation>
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
        <translation>altura</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Your settings and conversion history could not be read, so they were reset. The old file was kept as %1.</source>
        <translation>Não foi possível ler as configurações e o histórico de conversões, por isso foram redefinidos. O arquivo antigo foi mantido como %1.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Adicionar a outra lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>A file name cannot be blank, &quot;.&quot; or &quot;..&quot;, or contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Um nome de arquivo não pode estar vazio, ser &quot;.&quot; ou &quot;..&quot; nem conter &quot;/&quot; ou &quot;\&quot;.</translation>
    </message>
    <message>
        <source>The file could not be deleted, so it stays in the list.</source>
        <translation>Não foi possível eliminar o arquivo, por isso ele permanece na lista.</translation>
    </message>
    <message>
        <source>This name is too long for a file name. Please choose a shorter one.</source>
        <translation>Este nome é longo demais para um nome de arquivo. Escolha um mais curto.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>Não foi possível renomear o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>Items:</source>
        <translation>Itens:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Procurar arquivos locais</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Não encontramos nenhum resultado para &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Ativar aceleração de hardware</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Ativar conversão ultrarrápida</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Converta vídeo/áudio entre mais de 300 formatos de forma fácil e rápida.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Começar agora</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Comprima o tamanho de arquivos de vídeo/áudio mantendo a qualidade original.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Transferidor</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Transfira rapidamente vídeo/áudio de alta qualidade do YouTube e de mais de 1000 sites.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Ferramentas de vídeo</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Ferramentas de imagem</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Cortador de áudio</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>Selecione e corte segmentos específicos do seu áudio para remover partes indesejadas.</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>Converta os seus arquivos de áudio para diferentes formatos, como MP3, WAV, FLAC e muito mais.</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Compressor de áudio</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>Reduza o tamanho dos seus arquivos de áudio para facilitar o armazenamento e a partilha.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>Juntar áudio</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>Combine vários arquivos de áudio numa única faixa.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>Ferramentas de áudio</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>Merge Videos</source>
        <translation>Juntar vídeos</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversor de imagens</translation>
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
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregamento</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Cortador</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Transferidor</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversor de imagens</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Melhorador de áudio</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>A conversão em curso será cancelada ao sair. Tem a certeza de que pretende sair?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ajuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>The downloader could not be reached.</source>
        <translation>Não foi possível contactar o transferidor.</translation>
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
        <translation>Não há arquivos para juntar.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be merged because its name contains a line break.</source>
        <translation>Não é possível juntar o arquivo &quot;%1&quot; porque o nome contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>The list of files to merge cannot be written to %1.</source>
        <translation>Não é possível gravar a lista de arquivos a juntar em %1.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message Content</source>
        <translation>Conteúdo da mensagem</translation>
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
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Parabéns! O arquivo foi exportado com sucesso.</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Qualidade média</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Baixa qualidade</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Qualidade sem perdas</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Vídeo da Web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Adicionar configurações personalizadas</translation>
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
        <translation>Não é possível gravar o arquivo %1
Talvez não tenha permissão.
Tente novamente com outra pasta.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>The Products page could not be loaded. Please check your internet connection.</source>
        <translation>Não foi possível carregar a página Produtos. Verifique sua conexão com a Internet.</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser could be opened. Please open this address in your browser: %1</source>
        <translation>Não foi possível abrir um navegador. Abra este endereço no seu navegador: %1</translation>
    </message>
    <message>
        <source>No mail program could be opened. Please write to %1 from your mail account.</source>
        <translation>Não foi possível abrir um programa de e-mail. Escreva para %1 a partir da sua conta de e-mail.</translation>
    </message>
    <message>
        <source>No program could be found to open this file. You can find it at: %1</source>
        <translation>Nenhum programa foi encontrado para abrir este arquivo. Você pode encontrá-lo em: %1</translation>
    </message>
    <message>
        <source>No program could be found to open this folder. You can find it at: %1</source>
        <translation>Nenhum programa foi encontrado para abrir esta pasta. Você pode encontrá-la em: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Content</source>
        <translation>Conteúdo da pergunta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Comunicar um problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se a transferência falhar, comunique-nos o problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>O relatório será enviado à equipa de suporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descreva o problema em pormenor (máx. 1000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escreva a sua pergunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deixe o seu endereço de e-mail de contacto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Introduza o seu e-mail (obrigatório)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>O e-mail não pode estar vazio.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Obrigado pelo seu feedback.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Eliminar o item selecionado?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Eliminar também o arquivo convertido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Fechar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Ajuda e suporte&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Caixa de atualização</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Procurando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>A new version 4.0.0 is available.</source>
        <translation>Uma nova versão 4.0.0 está disponível.</translation>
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
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Novidades:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Uma nova versão %1 está disponível.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Caixa de atualização</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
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
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Notas da versão:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1 e interromperá a atualização. 
Tem certeza de que deseja sair?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 3.1.0</source>
        <translation>Você está na versão mais recente 3.1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você está na versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Caixa de atualização</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Tente novamente ou baixe as atualizações manualmente em nosso site.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;As atualizações serão baixadas e instaladas automaticamente, ou você pode baixá-las em nosso site.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Versão mais recente baixada. Clique em &amp;quot;Instalar agora&amp;quot; para continuar.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Instalar agora</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Executar em segundo plano</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versão mais recente baixada. Instale-a pela pasta ou pelo nosso site.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Exit will close Pelloran and stop update. Are you sure you want to exit?</source>
        <translation>Sair fechará o Pelloran e interromperá a atualização. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Caixa de atualização</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;As atualizações serão baixadas e instaladas automaticamente, ou você pode baixá-las em nosso site.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Versão mais recente baixada. Clique em &amp;quot;Instalar agora&amp;quot; para continuar.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versão mais recente baixada. Instale-a pela pasta ou pelo nosso site.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1 e interromperá a atualização. 
Tem certeza de que deseja sair?</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>play</source>
        <translation>reproduzir</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausar</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha na conversão. Entre em contato conosco &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Converter para GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Converter para GIF</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Falha na conversão. Entre em contato conosco por e-mail </translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente eliminar a lista?</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canais de áudio:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Aplicar a toda a lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha na conversão. Entre em contato conosco &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversor de imagens</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Esta pasta não contém nenhuma imagem compatível.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente eliminar a lista?</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Adicionar configurações personalizadas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Contagem dos arquivos de %1</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha na conversão. Entre em contato conosco &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Configurações de melhoria</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Melhorar</translation>
    </message>
    <message>
        <source>The enhanced audio could not be converted.</source>
        <translation>Não foi possível converter o áudio melhorado.</translation>
    </message>
    <message>
        <source>The enhancer is not available.</source>
        <translation>O aprimorador não está disponível.</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Sem áudio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Falha na conversão. Entre em contato conosco por e-mail </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Melhorador de áudio</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente eliminar a lista?</translation>
    </message>
</context>
<context>
    <name>AudioEnhancementRun</name>
    <message>
        <source>The file %1 no longer exists.</source>
        <translation>O arquivo %1 não existe mais.</translation>
    </message>
    <message>
        <source>There is no enhanced audio to level.</source>
        <translation>Não há áudio melhorado para nivelar.</translation>
    </message>
    <message>
        <source>The enhanced audio is empty.</source>
        <translation>O áudio melhorado está vazio.</translation>
    </message>
    <message>
        <source>The volume could not be levelled.</source>
        <translation>Não foi possível nivelar o volume.</translation>
    </message>
    <message>
        <source>The audio could not be enhanced.</source>
        <translation>Não foi possível melhorar o áudio.</translation>
    </message>
    <message>
        <source>The enhancement was stopped.</source>
        <translation>A melhoria foi interrompida.</translation>
    </message>
    <message>
        <source>The audio could not be read from %1.</source>
        <translation>Não foi possível ler o áudio de %1.</translation>
    </message>
    <message>
        <source>The audio could not be read: %1</source>
        <translation>Não foi possível ler o áudio: %1</translation>
    </message>
    <message>
        <source>The volume could not be levelled: %1</source>
        <translation>Não foi possível nivelar o volume: %1</translation>
    </message>
    <message>
        <source>The audio could not be enhanced: %1</source>
        <translation>Não foi possível melhorar o áudio: %1</translation>
    </message>
</context>
<context>
    <name>JobFailureText</name>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>O arquivo de origem não existe mais</translation>
    </message>
    <message>
        <source>The source is damaged or holds no audio or video</source>
        <translation>A origem está danificada ou não contém áudio nem vídeo</translation>
    </message>
    <message>
        <source>Nothing could be read from the source</source>
        <translation>Nada pôde ser lido da origem</translation>
    </message>
</context>
<context>
    <name>SourceDamage</name>
    <message>
        <source>The source is damaged: %1 of %2 could be read</source>
        <translation>A origem está danificada: foi possível ler %1 de %2</translation>
    </message>
    <message>
        <source>The source is damaged: parts of it could not be read</source>
        <translation>A origem está danificada: partes dela não puderam ser lidas</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analisa a intensidade do áudio e equilibra o volume automaticamente.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Estas configurações serão aplicadas a todos os arquivos da lista.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analisa a intensidade do áudio e equilibra o volume automaticamente.</translation>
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
        <translation>Melhorado</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de melhoria</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Otimizado para músicas e instrumentais.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Otimizado para fala e gravações de voz.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Melhoria de áudio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume automático</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Aplicar a toda a lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>Configurações do aprimorador de áudio</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de melhoria</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Otimizado para músicas e instrumentais.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Otimizado para fala e gravações de voz.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Melhoria de áudio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Cortando</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Cortador</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Cortar áudio</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente eliminar a lista?</translation>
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
        <translation>Cortar áudio</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Duração do corte</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Definir para o tempo atual</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Aparecimento gradual</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Desvanecimento</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Inverter áudio</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>Ativar volume automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analisa a intensidade do áudio e equilibra o volume automaticamente.</translation>
    </message>
    <message>
        <source>This audio cannot be previewed.</source>
        <translation>Não é possível pré-visualizar este áudio.</translation>
    </message>
    <message>
        <source>The range from %1 to %2 is empty. Set an end time after the start time.</source>
        <translation>O intervalo de %1 a %2 está vazio. Defina uma hora de fim posterior à hora de início.</translation>
    </message>
    <message>
        <source>The end time %1 is before the start time %2. Set an end time after the start time.</source>
        <translation>A hora de fim %1 é anterior à hora de início %2. Defina uma hora de fim posterior à hora de início.</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Duração do corte</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>Selecionar tempo atual</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Eixo X:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Eixo Y:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausar</translation>
    </message>
    <message>
        <source>play</source>
        <translation>reproduzir</translation>
    </message>
</context>
<context>
    <name>UpgradeInstall</name>
    <message>
        <source>The installer did not start. You can try again.</source>
        <translation>O instalador não foi iniciado. Pode tentar novamente.</translation>
    </message>
</context>
<context>
    <name>WaveformFeed</name>
    <message>
        <source>Loading waveform %1%</source>
        <translation>Carregando forma de onda %1%</translation>
    </message>
    <message>
        <source>This file cannot be played, so its waveform cannot be shown.</source>
        <translation>Este arquivo não pode ser reproduzido, por isso a forma de onda não pode ser exibida.</translation>
    </message>
    <message>
        <source>The waveform could not be read from this file.</source>
        <translation>Não foi possível ler a forma de onda deste arquivo.</translation>
    </message>
</context>
</TS>
