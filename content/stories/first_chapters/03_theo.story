= keeper 3

= voices
+ outline: 後面的故事……呼啊，我們夢裡接著說。
+ delighted: 糟糕，開心得睡不著了。

= outline 愛睏的夢境圖書館員
@bg library @bgm night @fx fireflies
凌晨三點，全城的夢都會飛進這座圖書館，變成一本一本的書。
緹歐/smile: 會飛的夢在二樓，考試的夢在地下室。那邊很吵，別去。
緹歐/shy: 這一本？不外借。……因為，我還沒看夠。
保管所有夢的人，自己卻從來沒有做過夢。

= chapter 逾期的夢
+ preview: 有一本夢從書架上逃走了。要抓住它，妳得先叫醒全城最難叫醒的人。
+ voice: 再五分鐘……妳也一起躺嘛。
+ gifts: ticket_3
+ sequel: 那本夢的第二頁，正慢慢浮出字來。緹歐的故事，未完待續。

= ticket 叫醒的方法
@bg library @bgm daily
@title 第一話 | 逾期的夢
我帶了三個鬧鐘去找緹歐。五分鐘後，三個鬧鐘都睡著了。
我: 緹歐，三點了。再不起來，我就要把書角摺起來囉。
@se surprise
緹歐/angry/jump: 不可以！
緹歐/sad: 好過分……妳長得這麼可愛，手段卻這麼殘忍。
他揉著眼睛，一張借書卡還黏在臉頰上。

= ticket 逃走的書
@bg library @bgm night @fx fireflies @se page
@cut book right
一本沒有書名的白色小書，拍著封面從我們頭上飛了過去。
緹歐/no: 就是它。最近才冒出來的，不知道是誰的夢，也不肯讓我看。
? 緹歐/smile: 夢很膽小。妳覺得該怎麼抓？
* 靠在一起裝睡，等它過來。 | 4 4
  緹歐/laugh/heart: 妳是天才嗎？這是我的專業。
* 唸個故事給它聽。 | 1 4
  緹歐/smile: 好啊。妳的聲音像剛曬過的被子。
結果書還沒上鉤，我的肩膀先多了一顆沉甸甸的腦袋。

= ticket 別人的夢
@bg ballroom @filter white @bgm festival @fx petals
追著追著，我們跌進了別人的夢。舞池裡，一百個可頌正在跳華爾滋。
緹歐/no: 巴斯汀的。每週二都是這個。
@do 緹歐/surprised/out-top
一個可頌轉得太起勁，把他甩上了天花板。
@bg exchange @filter white
下一個夢裡，英格蘭姆正溫柔地替每一枚金幣蓋被子。
緹歐/wink: 這個要保密喔，他會買下圖書館來滅口。
我: 那你的夢呢？
緹歐/sad: 沒有。守三點的人不會做夢。我睡那麼多，只是想碰碰運氣。

= ticket 書架的頂端
@bg library @bgm night
白色小書停在最高的書架上。我踮起腳，梯子卻滑了開去。
@se impact @shake pulse
緹歐/serious/zoom-in: ——抓到了。
接住我的手臂意外地有力。他的眼睛完全睜開了，是很深的紫色。
? 緹歐/serious: 書掉了可以再補。妳不行。
* 原來你醒著這麼好看。 | 4 1
  緹歐/shy: ……那我以後，多醒一點。
* 對不起，嚇到你了。 | 1 4
  緹歐/sad: 嗯。一百年份的睏意都嚇跑了。
小書輕輕飄下來，自己落在他的膝上。

= ticket 第一頁
@bg library @bgm romance @fx light @se page
書裡只有一頁。畫著一個抱著三個鬧鐘的女孩，正推開圖書館的門。
我: 這是我？是誰夢見的？
@cut book
我們一起翻到封底。作者欄上，歪歪扭扭地寫著：緹歐。
緹歐/surprised/surprise: ……我的？我做夢了？
緹歐/shy: 難怪它要逃。被本人看到，好丟臉。
他把書抱在胸前，在卡上蓋了「永不外借」。
緹歐/smile/heart: 晚安，%NAME%。我要趕快去看續集了。
